using Tarn;

namespace HotFix_Project
{
    // The entry type: the shell finds these methods by name. Each goes on to the screen of the active scene.
    public class Main
    {
        bool started;
        Scene scene;
        GameScreen screen = new GameScreen();

        public void MainGameStart()
        {
            started = true;
            FollowActiveScene();
            Log.Info("sample started");
        }

        public void MainGameStart_CSV() => Log.Info($"sample started for the CSV tool, with {Texts.Count} texts");

        // Frames come a little before the start.
        public void OnUpdate(float delta)
        {
            if (started) FollowActiveScene();
            screen.Update(delta);
        }

        public void OnLateUpdate(float delta) => screen.LateUpdate(delta);
        public void OnDestroy() => Show(new GameScreen());
        public void OnApplicationPause(bool paused) => screen.OnPause(paused);
        public void OnApplicationFocus(bool focused) => screen.OnFocus(focused);
        public void OnApplicationQuit() => screen.OnQuit();
        public void OnChangeCanvasScaler() => screen.OnResize();

        public void OnEvent(int id) => screen.OnEvent(id, null);
        public void OnEvent(int id, object argument) => screen.OnEvent(id, argument);
        public void OnNetworkReceive(int id, object body) => screen.OnMessage(id, (byte[])body);
        public void OnHttpPostReveive(int id, object body) => screen.OnHttpReply(id, body);
        public void OnUIEvent(int id, int instanceId) => screen.OnViewEvent(id, instanceId);
        public void SdkCallback(string key, string data) => screen.OnSdkReply(key, data);

        public string OnGetStrInCfg(int id) => Texts.Get(id);
        public string[,] GetEmojiConfig() => Emoji.Table;

        void FollowActiveScene()
        {
            Scene active = Scene.active;
            if (active == scene) return;
            scene = active;
            Show(GameScreen.For(active.name));
        }

        void Show(GameScreen next)
        {
            GameScreen previous = screen;
            screen = next;
            previous.Close();
            next.Open();
        }
    }
}
