using System;
using System.Reflection;

namespace HotFix_Project
{
    // Names the scene that a screen belongs to. The game's first scene is "Launch".
    [AttributeUsage(AttributeTargets.Class)]
    sealed class SceneAttribute : Attribute
    {
        public readonly string Name;

        public SceneAttribute(string name) { Name = name; }
    }

    // What the script does while one scene is the active one. This base does nothing.
    class GameScreen
    {
        public static GameScreen For(string scene)
        {
            foreach (Type type in typeof(GameScreen).Assembly.GetTypes())
            {
                if (!type.IsSubclassOf(typeof(GameScreen))) continue;
                if (type.GetCustomAttribute<SceneAttribute>()?.Name == scene) return (GameScreen)Activator.CreateInstance(type);
            }
            return new GameScreen();
        }

        public virtual void Open() {}
        // By now the scene's objects have usually been destroyed.
        public virtual void Close() {}
        public virtual void Update(float delta) {}
        public virtual void LateUpdate(float delta) {}

        public virtual void OnPause(bool paused) {}
        public virtual void OnFocus(bool focused) {}
        public virtual void OnQuit() {}
        public virtual void OnResize() {}

        // `id` is a TFW.EventID; the connection's events come this way.
        public virtual void OnEvent(int id, object argument) {}
        public virtual void OnMessage(int id, byte[] body) {}
        // The body is a byte[], or the text of a form's reply when `id` is -100.
        public virtual void OnHttpReply(int id, object body) {}
        // `id` is a UI_Event_Type.
        public virtual void OnViewEvent(int id, int instanceId) {}
        public virtual void OnSdkReply(string key, string data) {}
    }
}
