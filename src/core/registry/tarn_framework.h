#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "core/events/event_system.h"
#include "core/registry/script_host.h"
#include "engine/scene/component.h"

namespace tarn {

// The registry: every framework service under its key type, and the event bus. It is filled once, on the
// main thread; after that any thread may look things up.
class TarnFramework : public Component {
public:
    // Null unless T is the very key that something was registered under.
    template <class T>
    T* GetTFWComponent() const {
        return dynamic_cast<T*>(GetTFWComponent(typeid(T)));
    }
    template <class T>
    T* GetTFWSystem() const {
        return dynamic_cast<T*>(Find(Systems, typeid(T)));
    }
    Object* GetTFWComponent(const std::type_info& key) const { return Find(Components, key); }

    // Null until it is registered.
    IScriptHost* ScriptHost() const { return scriptHost_; }

    void InitSystem();
    void InitComponent(bool isCSV);

    // For the suppliers.
    template <std::derived_from<TFW::IComponent> Key, std::derived_from<Key> T>
    void RegisterComponent(const std::shared_ptr<T>& component) {
        Register(typeid(Key), *component);
    }
    template <std::derived_from<ISystem> Key, std::derived_from<Key> T>
    void RegisterSystem(const std::shared_ptr<T>& system) {
        Systems[typeid(Key)] = system.get();
    }

    // Null before the start.
    std::shared_ptr<TFW::EventSystem> eventSystem;

protected:
    void Init(bool isCSV);

private:
    using Table = std::map<std::type_index, ObjectHandle>;

    static Object* Find(const Table& table, const std::type_info& key);
    void Register(const std::type_info& key, Object& component);
    void InitializeData(bool isCSV);

    Table Systems, Components;
    IScriptHost* scriptHost_ = nullptr;
};

}  // namespace tarn
