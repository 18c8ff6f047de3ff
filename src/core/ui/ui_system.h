#pragma once

#include "core/registry/script_host.h"
#include "engine/base/object.h"

namespace tarn {

// What views report to, each with the instance id of its object.
class IUISystem : public ISystem {
public:
    virtual void OnShow(int instanceID) = 0;
    virtual void OnHide(int instanceID) = 0;
    virtual void BeforeDestroy(int instanceID) = 0;
};

// Passes the reports to the script.
class UISystem final : public Object, public IUISystem {
public:
    void OnShow(int instanceID) override { Tell(UI_Event_Type::OnShow, instanceID); }
    void OnHide(int instanceID) override { Tell(UI_Event_Type::OnHide, instanceID); }
    void BeforeDestroy(int instanceID) override { Tell(UI_Event_Type::OnDestroy, instanceID); }

private:
    static void Tell(UI_Event_Type event, int instanceID);
};

}  // namespace tarn
