#pragma once

#include "core/registry/markers.h"

namespace tarn {

enum class UI_Event_Type { OnShow, OnHide, OnDestroy };

// What the core tells the script. ScriptMain implements it.
class IScriptHost : public TFW::IComponent {
public:
    virtual void OnInit(bool isCSV) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void OnApplicationFocus(bool focus) = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void OnChangeCanvasScaler() = 0;
    // `eventID` is a UI_Event_Type.
    virtual void OnUIEvent(int eventID, int instanceID) = 0;
};

}  // namespace tarn
