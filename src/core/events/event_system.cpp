/*
 * Keeps one table of events for each argument count, with the id as key. Registering creates an
 * id's event on first use; removing and broadcasting only look it up, so an id without an entry is
 * passed over and gets none.
 */
#include "core/events/event_system.h"

namespace tarn::TFW {
namespace {

// The entry stays in its table even when its last handler goes; only Init drops entries.
void Remove(auto& table, int eventID, const auto& handler) {
    if (const auto entry = table.find(eventID); entry != table.end()) entry->second.RemoveListener(handler);
}

// Uses find because the tables are const here, and because operator[] would add an entry for an id
// that nobody registered.
void Raise(const auto& table, int eventID, const auto&... arguments) {
    if (const auto entry = table.find(eventID); entry != table.end()) entry->second(arguments...);
}

}  // namespace

void EventSystem::Init() {
    systemAction0.clear();
    systemAction1.clear();
    systemAction2.clear();
}

void EventSystem::RegisterEvent(int eventID, Handler0 handler) {
    systemAction0[eventID].AddListener(std::move(handler));
}

void EventSystem::RegisterEvent(int eventID, Handler1 handler) {
    systemAction1[eventID].AddListener(std::move(handler));
}

void EventSystem::RegisterEvent(int eventID, Handler2 handler) {
    systemAction2[eventID].AddListener(std::move(handler));
}

void EventSystem::UnRegisterEvent(int eventID, const Handler0& handler) {
    Remove(systemAction0, eventID, handler);
}

void EventSystem::UnRegisterEvent(int eventID, const Handler1& handler) {
    Remove(systemAction1, eventID, handler);
}

void EventSystem::UnRegisterEvent(int eventID, const Handler2& handler) {
    Remove(systemAction2, eventID, handler);
}

void EventSystem::Broadcast(int eventID) const {
    Raise(systemAction0, eventID);
}

void EventSystem::Broadcast(int eventID, const Value& obj) const {
    Raise(systemAction1, eventID, obj);
}

void EventSystem::Broadcast(int eventID, const Value& obj, const Value& obj2) const {
    Raise(systemAction2, eventID, obj, obj2);
}

}  // namespace tarn::TFW
