/*
 * Keeps scenes and objects in owning lists and takes them out in two stages. Destruction first
 * runs the teardown callbacks, then retires the entity and moves its owning pointer into
 * graveyard_; the memory is freed when EndFrame empties that list. Raw pointers gathered during a
 * destruction therefore stay usable while callbacks destroy other things. Those callbacks may
 * create, destroy or unload more, so the loops here work on copies, go by index or look things up
 * again.
 */
#include "engine/scene/world.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"

namespace tarn {

// CreateScene appends to scenes_, which must therefore be declared before these two pointers. Kept
// comes first in the list, and Backstage keeps loaded_ unset, so LoadedScenes leaves it out.
World::World() : kept_(&CreateScene("Kept")), backstage_(&CreateScene("Backstage")) {
    kept_->loaded_ = true;
    Service<FrameLoop>().Add(FramePhase::Destruction, {this, &World::EndFrame});
}

World::~World() {
    Clear();
}

Scene& World::CreateScene(std::string name) {
    return *scenes_.emplace_back(new Scene(std::move(name)));
}

void World::Load(Scene& scene, SceneMode mode) {
    if (mode == SceneMode::Single) {
        // The list is a copy of Refs, as unloading one scene may run code that unloads another.
        // The kept scene is in it too, but Unload turns it away.
        for (const Ref<Scene>& other : LoadedScenes()) {
            if (other && other != &scene) Unload(*other);
        }
        activeScene_ = scene;
    }
    scene.loaded_ = true;

    std::vector<Component*> affected;
    // All trees are marked before the first component reconciles, so an early one already finds
    // the later roots active.
    for (Transform* root : scene.roots_) root->Owner().MarkActive(true, affected);
    for (Component* component : affected) component->Reconcile();
}

void World::Unload(Scene& scene) {
    if (&scene == kept_ || &scene == backstage_) return;
    DestroyRoots(scene);

    // Searched only now, because the callbacks in DestroyRoots may have added or removed scenes.
    const auto owner = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    if (owner == scenes_.end()) return;  // one of its objects unloaded it on the way out
    scene.loaded_ = false;
    scene.Retire();
    graveyard_.push_back(std::move(*owner));
    scenes_.erase(owner);
}

Scene& World::ActiveScene() {
    if (!activeScene_) {
        // The kept scene is at index 0 and is never unloaded, so index 1 is the first ordinary
        // scene. With Kept and Level loaded this picks Level; with Kept alone it makes "Untitled".
        const std::vector<Ref<Scene>> loaded = LoadedScenes();
        activeScene_ = loaded.size() > 1 ? *loaded[1] : CreateScene("Untitled");
        activeScene_->loaded_ = true;
    }
    return *activeScene_;
}

std::vector<Ref<Scene>> World::LoadedScenes() const {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) loaded.emplace_back(*scene);
    }
    return loaded;
}

// Walks a list gathered beforehand and tests each component again just before its turn, since an
// earlier notice may have destroyed it or switched its object off.
template <class Notice>
void World::NotifyAll(Notice notice) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->woken_ && component->Owner().IsActive())
            Guarded([&] { notice(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
}

void World::Clear() {
    // Again while anything is left: what is being destroyed may make new objects.
    do {
        for (const Ref<Scene>& scene : LoadedScenes()) {
            if (scene) Unload(*scene);
        }
        // Reaches the roots that Unload leaves alone: those of the kept scene, the backstage and
        // scenes not loaded. By index, as callbacks may add scenes.
        for (size_t i = 0; i < scenes_.size(); ++i) DestroyRoots(*scenes_[i]);
        EndFrame();
    } while (!objects_.empty());
}

SceneObject& World::CreateObject(std::string name, std::unique_ptr<Transform> transform,
                                 Ref<Transform> parent, Scene& scene) {
    // Tested before anything is made. A tree being destroyed has already been collected, and a
    // child added now would be missed by it.
    if (parent && parent->Owner().dying_) {
        throw Error("\"{}\" is being destroyed and takes no more children", parent->Path());
    }
    SceneObject& object = *objects_.emplace_back(new SceneObject(std::move(name), std::move(transform)));
    object.worldIndex_ = objects_.size() - 1;
    // The object starts as a backstage root, so that Move finds it in a regular place to take it
    // from, whether it goes to a parent or becomes a root of the scene.
    object.scene_ = backstage_;
    backstage_->roots_.push_back(object.transform_);
    object.transform_->Move(parent.Get(), scene);
    return object;
}

// Tells the kinds apart by identity: an entity that is its own owner is an object, and one that is
// neither that nor the transform must be a component, which makes the cast valid.
void World::DestroyNow(SceneEntity& entity) {
    if (&entity == &entity.Owner()) {
        DestroyObject(entity.Owner());
    } else if (&entity == &entity.GetTransform()) {
        throw Error("The transform of \"{}\" cannot be destroyed without its object", entity.Path());
    } else {
        DestroyComponent(static_cast<Component&>(entity));
    }
}

void World::DestroyObject(SceneObject& root) {
    // The flag is set on the whole tree before any callback runs, so a callback that asks for the
    // same destruction again ends here.
    if (root.dying_) return;
    std::vector<SceneObject*> objects;
    root.CollectTree(objects);
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        object->dying_ = true;
        for (const auto& component : object->components_) components.push_back(component.get());
    }

    // Everything is disabled before anything is destroyed, and all can still be reached until the last
    // OnDestroy has returned.
    std::vector<Component*> running;
    root.MarkActive(false, running);
    for (Component* component : running) component->Reconcile();
    // These pointers hold even if a teardown destroys one of the components by itself, as
    // DestroyComponent only moves it to the graveyard.
    for (Component* component : components) component->TearDown();

    Transform* parent = root.transform_->parent_;
    // Only the root is unlinked; the objects below it stay linked to each other and go together.
    std::erase(root.transform_->Siblings(), root.transform_);
    for (SceneObject* object : objects) Bury(*object);
    if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
}

void World::DestroyComponent(Component& component) {
    if (component.dying_) return;
    component.TearDown();
    component.Retire();

    // Looked up after TearDown, whose callbacks may change this list and leave an earlier iterator
    // dangling.
    auto& components = component.Owner().components_;
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    graveyard_.push_back(std::move(*owner));
    components.erase(owner);
}

void World::DestroyRoots(Scene& scene) {
    // DestroyObject takes each root out of roots_, hence the copy. A callback may also have moved
    // a root to another scene, where it is spared. The check below ignores dying roots, which
    // DestroyObject would skip, so that it cannot recurse for ever on them.
    for (Transform* root : std::vector(scene.roots_)) {
        if (root->Owner().scene_ == &scene) DestroyObject(root->Owner());
    }
    // What those made on their way out goes with them.
    if (std::ranges::any_of(scene.roots_, [](Transform* root) { return !root->Owner().dying_; }))
        DestroyRoots(scene);
}

// A second burial must stop here, because worldIndex_ no longer points at this object once it has
// left objects_.
void World::Bury(SceneObject& object) {
    if (!object.IsAlive()) return;
    object.Retire();
    for (const auto& component : object.components_) component->Retire();

    // Removes without shifting the rest: the last object takes the free slot and its index.
    // Burying number 1 of 5 puts number 4 into slot 1. For the last object itself the swap changes
    // nothing.
    std::swap(objects_[object.worldIndex_], objects_.back());
    objects_[object.worldIndex_]->worldIndex_ = object.worldIndex_;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void World::EndFrame() {
    // By index, and the graveyard from its end: destroying and freeing may both add to them.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].time > Time::Now()) continue;
        // Taken out before the call, which may grow doomed_ and move its entries. The emptied
        // entry is dropped by the erase below, as are those whose entity has gone in the meantime.
        const Ref<SceneEntity> entity = std::exchange(doomed_[i].entity, {});
        Guarded([&] { DestroyAtOnce(entity); });
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.entity; });

    while (!graveyard_.empty()) {
        // Held in a local so that the list is already shortened when the destructor runs at the
        // end of the pass and possibly adds to it.
        const std::unique_ptr<Object> last = std::move(graveyard_.back());
        graveyard_.pop_back();
    }
}

World& GetWorld() {
    return Service<World>();
}

}  // namespace tarn
