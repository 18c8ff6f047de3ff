#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/value.h"
#include "script_host/interpreter/mono/handles.h"

namespace tarn::mono {

// The native half of a domain's proxies: one proxy per object, which holds it as a Value would.
// Main thread only, but for OnCollected.
class ProxyTable {
public:
    // What a proxy's one field points at.
    struct Record {
        ObjectHandle target;
        const void* identity;
        std::uint32_t weakProxy;
        ProxyTable* table;
        std::list<Record>::iterator position;
    };

    // Null when the object has none.
    MonoObject* Find(const Object& object) const;
    // Makes `proxy`, a new NativeObject, the proxy of the object.
    void Attach(MonoObject* proxy, Object& object);
    // Null once the object has been destroyed.
    static Object* TargetOf(MonoObject* proxy);
    // An error instead of null.
    static Object& RequireTarget(MonoObject* proxy);

    // From the finalizer thread. The object is let go of by the next ReleaseCollected.
    static void OnCollected(Record* record);
    void ReleaseCollected() {
        if (hasCollected_.load(std::memory_order_relaxed)) ReleaseNow();
    }
    // After the domain has been unloaded.
    void ReleaseAll();

    size_t Count() const { return records_.size(); }

private:
    void ReleaseNow();

    std::list<Record> records_;
    std::unordered_map<const void*, Record*> byIdentity_;
    size_t attachedCount_ = 0;

    std::mutex mutex_;
    std::vector<Record*> collected_;
    std::atomic<bool> hasCollected_ = false;
};

}  // namespace tarn::mono
