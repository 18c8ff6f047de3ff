#include "script_host/interpreter/mono/proxy_table.h"

#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>

#include "engine/base/error.h"
#include "engine/reflect/value_objects.h"
#include "script_host/interpreter/mono/runtime.h"

namespace tarn::mono {
namespace {

// A proxy is tiny and its object may be large, so the collector left to itself would come far too late.
constexpr size_t kProxiesPerCollection = 4096;
// Only a full collection frees the proxies that have been finalized, and those that had lived for a while.
constexpr size_t kProxiesPerFullCollection = 16 * kProxiesPerCollection;

// NativeObject's only field.
ProxyTable::Record*& RecordOf(MonoObject* proxy) {
    return *reinterpret_cast<ProxyTable::Record**>(proxy + 1);
}

const void* IdentityOf(const Object& object) {
    const auto* delegate = dynamic_cast<const DelegateValue*>(&object);
    return delegate ? delegate->Identity() : &object;
}

}  // namespace

MonoObject* ProxyTable::Find(const Object& object) const {
    const void* identity = IdentityOf(object);
    const auto found = byIdentity_.find(identity);
    if (found == byIdentity_.end()) return nullptr;
    // The address may once have been another object's.
    const Object* target = found->second->target.Get();
    return target && IdentityOf(*target) == identity ? mono_gchandle_get_target(found->second->weakProxy)
                                                     : nullptr;
}

void ProxyTable::Attach(MonoObject* proxy, Object& object) {
    Record& record = records_.emplace_back(
        Record{&object, IdentityOf(object), mono_gchandle_new_weakref(proxy, false), this});
    record.position = std::prev(records_.end());
    byIdentity_[record.identity] = RecordOf(proxy) = &record;

    if (++attachedCount_ % kProxiesPerCollection == 0) {
        ReleaseCollected();
        mono_gc_collect(attachedCount_ % kProxiesPerFullCollection == 0 ? mono_gc_max_generation() : 0);
    }
}

Object* ProxyTable::TargetOf(MonoObject* proxy) {
    const Record* record = RecordOf(proxy);
    return record ? record->target.Get() : nullptr;
}

Object& ProxyTable::RequireTarget(MonoObject* proxy) {
    Object* object = TargetOf(proxy);
    if (!object) throw Error("The {} has been destroyed", NameOf(mono_object_get_class(proxy)));
    return *object;
}

void ProxyTable::OnCollected(Record* record) {
    ProxyTable& table = *record->table;
    const std::lock_guard lock(table.mutex_);
    table.collected_.push_back(record);
    table.hasCollected_ = true;
}

void ProxyTable::ReleaseNow() {
    std::vector<Record*> collected;
    {
        const std::lock_guard lock(mutex_);
        collected.swap(collected_);
        hasCollected_ = false;
    }
    // An object's end may call the script, so the table is put in order before any object goes.
    std::list<Record> released;
    for (Record* record : collected) {
        const auto entry = byIdentity_.find(record->identity);
        if (entry != byIdentity_.end() && entry->second == record) byIdentity_.erase(entry);
        mono_gchandle_free(record->weakProxy);
        released.splice(released.end(), records_, record->position);
    }
}

void ProxyTable::ReleaseAll() {
    const std::lock_guard lock(mutex_);
    collected_.clear();
    hasCollected_ = false;
    byIdentity_.clear();
    records_.clear();
}

}  // namespace tarn::mono
