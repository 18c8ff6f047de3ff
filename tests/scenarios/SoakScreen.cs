using System;
using System.Collections;
using System.IO;
using Tarn;
using Tarn.TFW;

namespace HotFix_Project
{
    // Takes the harbour's place in soak_test.cpp. Round after round it opens a view and one of the sample's scenes,
    // talks to the server over a new connection, and closes them all again. It never asks for a collection.
    [Scene("Launch")]
    class SoakScreen : GameScreen
    {
        const string View = "Harbour/Screen", Atlas = "Soak/Atlas";
        const int FramesOpen = 20, ScriptEvent = 9000;
        static readonly string[] Scenes = { "Text", "Lists", "Toolkit", "Contacts", "BattleTest" };

        readonly GameServer server = new GameServer(ResHotUpdate.Instance.bridgeInfo.ServerUrl, "Captain");
        GameScreen guest = new GameScreen();
        int greetings, replies, viewEvents;

        static GameMain Game => GameMain.Instance;

        public override void Open()
        {
            SoundRoot.Instance.StopVideo();
            UIRoot.Instance.TrUIPanel.Child("HotUpdate").SetActive(false);
            server.Greeted = text => greetings++;
            Game.StartTask(Rounds());
        }

        IEnumerator Rounds()
        {
            for (int round = 1; ; round++)
            {
                yield return Round(round);
                string resident = File.ReadAllText("/proc/self/statm").Split(' ')[1];
                Log.Info($"soak: round {round} frame {Time.frameCount} pages {resident} script {GC.GetTotalMemory(false)}");
            }
        }

        IEnumerator Round(int round)
        {
            var scenes = Game.GetTFWComponent<ISceneComponent>();
            var timers = Game.GetTFWComponent<ITimerComponent>();
            string name = Scenes[round % Scenes.Length];
            SceneObject view = null;
            Scene scene = null;
            Sprite sprite = null;
            greetings = replies = viewEvents = 0;

            server.Connect();
            Game.GetTFWComponent<ILoadAsssetComponent>().InstantiateAsync(View, UIRoot.Instance.TrUIPanel, made => view = made);
            Game.GetTFWComponent<IUILoadAsssetComponent>().LoadSprite(Atlas, "coin", loaded => sprite = loaded);
            scenes.LoadSceneWithAdd("Soak/" + name, loaded => scene = loaded);
            while (view == null || scene == null || sprite == null) yield return null;

            guest = For(name);
            guest.Open();
            view.AddComponent<UIView>();
            view.Child("Office/Emblem").GetComponent<Image>().sprite = sprite;
            var status = view.Child("Office/Status").GetComponent<Text>();
            var hail = view.Child("Office/Hail").GetComponent<Button>();
            hail.onClick.AddListener(server.Greet);
            Action<object> heard = frame => status.text = $"Round {round}, frame {frame}";
            Action tick = () => Game.GetTFWComponent<ISoundComponent>().Multiply("yisell", SoundLayer.UI, false, 1);
            Game.eventSystem.RegisterEvent(ScriptEvent, heard);
            timers.AddTask(new TimerAction(0.3f, tick, 0));
            // One tween ends by itself, and the other with its object.
            Tweens.Scale(hail.transform, new Vector3(2, 2, 2), 0.2f).WhenDone(() => status.color = new Color(1, 1, 1, 1));
            Tweens.MoveAnchored(status.layoutRect, new Vector2(40, 0), 1).WithLoops(-1, LoopStyle.Restart);

            for (int frame = 0; frame < FramesOpen; frame++)
            {
                Game.eventSystem.Broadcast(ScriptEvent, frame);
                yield return null;
            }
            while (greetings < 1 || replies < 2) yield return null;
            hail.onClick.Invoke();
            while (greetings < 2) yield return null;

            server.Close();
            timers.RemoveTask(tick);
            Game.eventSystem.UnRegisterEvent(ScriptEvent, heard);
            guest.Close();
            guest = new GameScreen();
            AssetHandleManager.Instance.loadHistory.Release(View);
            AssetHandleManager.Instance.loadHistory.Release(Atlas);
            scenes.UnLoadScene("Soak/" + name, () => scene = null);
            // The view is shown, hidden and destroyed.
            while (scene != null || viewEvents < 3) yield return null;
        }

        public override void Update(float delta) => guest.Update(delta);
        public override void OnEvent(int id, object argument) => server.OnEvent(id);
        public override void OnMessage(int id, byte[] body) => server.OnMessage(id, body);
        public override void OnHttpReply(int id, object body) => replies++;
        public override void OnViewEvent(int id, int instanceId) => viewEvents++;
    }
}
