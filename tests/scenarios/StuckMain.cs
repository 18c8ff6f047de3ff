using System;
using Tarn;
using Tarn.TFW;

namespace HotFix_Project
{
    // The entry type for stuck_script_test.cpp. In the first frame after the start it does what the
    // environment's STUCK says: "loop", "recursion", "catching" (a loop that catches what stops it), "nested"
    // (a loop in a listener that the script calls through the shell), "slow" (six seconds of work, and then
    // on), "quit" (a quit that never ends), "leave" (the same, but the script asks for the quit itself),
    // "twice" (a loop, and then a quit that never ends), or "flood" (it connects to the server on FLOOD_PORT,
    // which never stops sending). Anything else keeps it well.
    public class Main
    {
        static readonly string Stuck = Environment.GetEnvironmentVariable("STUCK") ?? "";
        static long turns;
        bool started, done;

        public void MainGameStart()
        {
            started = true;
            Log.Info("stuck: started");
        }

        public void OnUpdate(float delta)
        {
            if (!started || done) return;
            done = true;
            Log.Info("stuck: " + Stuck);
            switch (Stuck)
            {
                case "loop":
                case "twice":
                    for (;;) turns++;
                case "recursion":
                    turns += Split(62);
                    break;
                case "catching":
                    for (;;)
                    {
                        try { for (;;) turns++; }
                        catch (Exception) { Log.Info("stuck: caught"); }
                    }
                case "nested":
                    GameMain.Instance.eventSystem.RegisterEvent(9000, argument => { for (;;) turns++; });
                    GameMain.Instance.eventSystem.Broadcast(9000, null);
                    break;
                case "flood":
                    int port = int.Parse(Environment.GetEnvironmentVariable("FLOOD_PORT"));
                    GameMain.Instance.GetTFWComponent<INetworkComponent>().Connect("127.0.0.1", port);
                    break;
                case "leave":
                    GameMain.Quit();
                    break;
                case "slow":
                    for (DateTime end = DateTime.UtcNow.AddSeconds(6); DateTime.UtcNow < end;) turns++;
                    Log.Info("stuck: returned");
                    break;
            }
        }

        // Only 62 deep, and so it never overflows, but it has 2^62 calls to make.
        static long Split(int depth) => depth == 0 ? 1 : Split(depth - 1) + Split(depth - 1);

        public void OnApplicationQuit()
        {
            Log.Info("stuck: leaving");
            if (Stuck == "quit" || Stuck == "leave" || Stuck == "twice") for (;;) turns++;
        }

        public void OnLateUpdate(float delta) {}
        public void OnDestroy() {}
        public void OnApplicationPause(bool paused) {}
        public void OnApplicationFocus(bool focused) {}
        public void OnChangeCanvasScaler() {}
        public void OnEvent(int id) {}
        public void OnEvent(int id, object argument) {}
        public void OnNetworkReceive(int id, object body)
        {
            if (turns++ == 0) Log.Info("stuck: flooded");
        }
        public void OnHttpPostReveive(int id, object body) {}
        public void OnUIEvent(int id, int instanceId) {}
        public void SdkCallback(string key, string data) {}
        public string OnGetStrInCfg(int id) => id.ToString();
        public string[,] GetEmojiConfig() => new string[0, 2];
        public void MainGameStart_CSV() {}
    }
}
