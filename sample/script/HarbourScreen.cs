using Tarn;
using Tarn.ParseUtility;
using Tarn.TFW;

namespace HotFix_Project
{
    // The first screen after start-up. Like this script, its template has come from the content server.
    [Scene("Launch")]
    class HarbourScreen : GameScreen
    {
        // Change this and start again to see a hot update.
        const string Edition = "edition 1";

        readonly GameServer server = new GameServer(ResHotUpdate.Instance.bridgeInfo.ServerUrl, "Captain");
        readonly Account account = new Account();
        const string Music = "bgm_voyage";

        Text greeting, status;
        AudioSource music;
        bool musicPlays;
        RawImageText sign;
        Image stamp;
        SceneObject tide;
        string shownSigns;
        int replies;

        public override void Open()
        {
            Log.Info("script " + Edition);
            GameMain.Instance.GetTFWComponent<ILoadAsssetComponent>()
                .InstantiateAsync("Harbour/Screen", UIRoot.Instance.TrUIPanel, Show);
        }

        void Show(SceneObject screen)
        {
            SoundRoot.Instance.StopVideo();
            UIRoot.Instance.TrUIPanel.Child("HotUpdate").SetActive(false);
            var sounds = GameMain.Instance.GetTFWComponent<ISoundComponent>();
            sounds.Play(Music, SoundLayer.BG, true);
            music = SoundRoot.Instance.BG.GetComponent<AudioSource>();
            screen.Child("Music").GetComponent<Toggle>().onValueChanged.AddListener(on =>
            {
                if (on) sounds.Play(Music, SoundLayer.BG, true);
                else sounds.Stop(SoundLayer.BG);
            });

            ShowVersions(screen);
            greeting = screen.Child("Office/Greeting").GetComponent<Text>();
            status = screen.Child("Office/Status").GetComponent<Text>();
            screen.Child("Office/Hail").GetComponent<Button>().onClick.AddListener(Hail);

            screen.Child("Leave").GetComponent<Button>().onClick.AddListener(account.Leave);
            sign = screen.Child("Sign").GetComponent<RawImageText>();
            stamp = screen.Child("Stamp").GetComponent<Image>();
            ShowTide(screen);
            screen.Child("Language").GetComponent<Button>().onClick.AddListener(() => SwitchLanguage(screen));
            account.SignedIn = () => screen.Child("Account").GetComponent<Text>().text = Texts.Get(Texts.SignedIn);
            account.SignIn();

            server.Greeted = OnGreeted;
            server.Lost = OnLost;
            Hail();
        }

        // Between Chinese and English. The texts look theirs up again; the name board loads its other picture.
        void SwitchLanguage(SceneObject screen)
        {
            MyTool.languageIndex = (int)(MyTool.languageIndex == (int)ELanguage.CHS ? ELanguage.ENU : ELanguage.CHS);
            foreach (LanguageText text in screen.GetComponentsBelow<LanguageText>(true)) text.UpdateText();
            if (account.IsSignedIn) account.SignedIn();
            sign.UpdateText();
            stamp.GetComponent<ImageText>().UpdateText();
            ShowTide(screen);
            ShowVersions(screen);
            Log.Info("language " + MyTool.GetLanguageStr());
            // The greeting was the server's; it is asked for again, in the new language's place.
            Hail();
        }

        void ShowTide(SceneObject screen)
        {
            GameMain.Instance.GetTFWComponent<ILoadAsssetComponent>().InstantiateAsync("Harbour/Tide", screen.transform, made =>
            {
                // The old line goes once the new one is there.
                if (tide != null) SceneObject.Destroy(tide);
                tide = made;
                for (int i = 0; i < made.transform.childCount; i++)
                {
                    Transform line = made.transform.GetChild(i);
                    if (line.owner.isActive) Log.Info("the tide is told in " + line.name);
                }
            });
        }

        static void ShowVersions(SceneObject screen)
        {
            string app = Tarn.SDK.SDKInterface.Instance.GetAPPVersion();
            screen.Child("Versions").GetComponent<Text>().text =
                string.Format(Texts.Get(Texts.Versions), app, MyTool.VersionInfo_Res(), Edition);
        }

        public override void Update(float delta)
        {
            if (music != null && music.isPlaying != musicPlays)
            {
                musicPlays = music.isPlaying;
                Log.Info(musicPlays ? "the harbour music plays" : "the harbour music is stopped");
            }

            Texture board = sign?.GetComponent<RawImage>().texture;
            Sprite mark = stamp?.sprite;
            string shown = (board?.name ?? "nothing") + " and " + (mark?.name ?? "nothing");
            if (sign == null || shown == shownSigns) return;
            shownSigns = shown;
            Log.Info("the name board and stamp show " + shown);
        }

        void Hail()
        {
            if (server.IsConnected) server.Greet();
            else server.Connect();
        }

        void OnGreeted(string text)
        {
            greeting.text = text;
            status.text = string.Format(Texts.Get(Texts.Reply), ++replies, GameConfig.TcpUrl);
        }

        void OnLost()
        {
            if (status != null) status.text = Texts.Get(Texts.NoAnswer);
        }

        public override void OnEvent(int id, object argument) => server.OnEvent(id);
        public override void OnMessage(int id, byte[] body) => server.OnMessage(id, body);
        public override void OnHttpReply(int id, object body) => server.OnHttpReply(id, body);
        public override void OnSdkReply(string key, string data) => account.OnReply(key, data);
    }
}
