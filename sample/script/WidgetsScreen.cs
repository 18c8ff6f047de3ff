using System;
using System.Collections.Generic;
using System.Globalization;
using Tarn;
using Tarn.ReuseContent;
using Tarn.TFW;

namespace HotFix_Project
{
    // The harbour office: each card puts one of the small widgets to work. The tabs and their pages, the side
    // margin and the office frame's shape need no script; the rest is wired here.
    [Scene("Widgets")]
    class WidgetsScreen : GameScreen
    {
        const int NoticeLength = 60;
        const float BoardWidth = 280;
        static readonly string[] Convoy = { "Gull", "Petrel", "Tern", "Skua", "Gannet", "Fulmar", "Shag", "Puffin" };

        SceneObject promotion;
        Text logbook;
        Camera eye;
        SceneObject ship;
        LayoutRect mark;
        IsometrySliderTest research;
        Slider track;
        Text reading;
        AudioSource bell;
        Image bellLight;
        int windowWidth, windowHeight;
        string shownBell;
        float shownProgress;
        bool promoting;
        Action promoted;
        int frames;

        public override void Open()
        {
            logbook = SceneObject.Find("Logbook/Page/Entry").GetComponent<Text>();
            WireOffices();
            WireFleet();
            WireResearch();
            WireConvoy();
            WireBoard();
            WireTranslator();
            WireSignals();
            WireWindow();
            WireChart();
            eye = SceneObject.Find("Stage/Camera").GetComponent<Camera>();
            ship = SceneObject.Find("Ship");
            mark = SceneObject.Find("Marks/SeaSwift").layoutRect;

            SceneObject.Find("Logbook/Page/Leave").GetComponent<Button>().onClick.AddListener(Leave);
            var notch = SceneObject.Find("Bar/Side/Notch").GetComponent<Toggle>();
            notch.onValueChanged.AddListener(on =>
            {
                // As a phone with a notch on the right would report it.
                Tarn.SDK.SDKHelper.width_notch = on ? 60 : 0;
                var side = SceneObject.Find("Bar/Side");
                side.GetComponent<ScreenUIAdaptive>().OnScreenRotate();
                Note($"notch of {Tarn.SDK.SDKHelper.width_notch}: the side panel at {side.layoutRect.anchoredPosition.x:0}");
            });
        }

        public override void Close() { Tarn.SDK.SDKHelper.width_notch = 0; }

        public override void Update(float delta)
        {
            // The frame and the margin take their places as they start, so the ship is put to sea after them.
            if (++frames == 3) LaunchShip();
            if (frames >= 3) Sail();

            ShowBell();
            ShowWindow();
            if (research != null && Math.Abs(research.value - shownProgress) > 0.001f)
            {
                shownProgress = research.value;
                float share = track.normalizedValue * 100;
                reading.text = string.Format(CultureInfo.InvariantCulture, "{0:0} points fill\n{1:0.#}% of the track", shownProgress, share);
                Note(string.Format(CultureInfo.InvariantCulture, "research at {0:0} points fills {1:0.#}% of the track", shownProgress, share));
            }
        }

        public override void OnViewEvent(int id, int instanceId)
        {
            if (instanceId != promotion.GetComponent<UIView>().InstanceID()) return;
            if (id == (int)UI_Event_Type.OnShow) Note("the promotion view opened");
            if (id != (int)UI_Event_Type.OnHide) return;
            promoting = false;
            promoted();
            Note("promotion closed");
        }

        void Note(string line)
        {
            Log.Info(line);
            if (logbook != null) logbook.text = line;
        }

        void WireOffices()
        {
            Transform tabs = SceneObject.Find("Offices/Tabs").transform;
            for (int i = 0; i < tabs.childCount; i++)
            {
                Transform tab = tabs.GetChild(i);
                string name = tab.name;
                tab.GetComponent<Toggle>().onValueChanged.AddListener(on => { if (on) Note("office: " + name); });
            }
        }

        void WireFleet()
        {
            IList<SceneObject> ships = SceneObject.Find("Fleet/Ships").GetComponent<GetAllObj>().objList;
            var effects = new SelectScaleEffect[ships.Count];
            int picked = -1;
            for (int i = 0; i < ships.Count; i++)
            {
                int index = i;
                SceneObject card = ships[i];
                effects[i] = card.Child("Glow").GetComponent<SelectScaleEffect>();
                card.Child("Tile").GetComponent<Button>().onClick.AddListener(() =>
                {
                    if (picked == index) return;
                    if (picked >= 0) effects[picked].Select(false);
                    // A pick that was dropped leaves its glow on but faded; from off, the effect plays in full.
                    card.Child("Glow").SetActive(false);
                    card.Child("Crew").SetActive(true);
                    effects[index].Select(true);
                    picked = index;
                    Note("picked the " + card.name);
                });
            }

            promotion = SceneObject.Find("Fleet").Child("Promotion");
            var number = promotion.Child("Panel/Number");
            var power = SceneObject.Find("Fleet/Power").GetComponent<Text>();
            long strength = 12000;
            SceneObject.Find("Fleet/Upgrade").GetComponent<Button>().onClick.AddListener(() =>
            {
                if (promoting) return;
                const long gain = 1250;
                promotion.SetActive(true);
                number.Child("Caption").GetComponent<Text>().text = "Power";
                number.Child("Gain").GetComponent<Text>().text = "+" + gain;
                number.GetComponent<PowerPromoteAni>().IPromoteAni(strength, strength + gain, 10);
                promoting = true;
                Note($"fleet power {strength} to {strength + gain}");
                strength += gain;
            });
            promoted = () => power.text = "Power " + strength;
        }

        void WireResearch()
        {
            SceneObject card = SceneObject.Find("Research");
            research = card.Child("Track").GetComponent<IsometrySliderTest>();
            track = card.Child("Track").GetComponent<Slider>();
            reading = card.Child("Reading").GetComponent<Text>();
            var entry = card.Child("Progress").GetComponent<InputField>();
            entry.onEndEdit.AddListener(text =>
            {
                if (!Input.WasKeyPressed("Return")) return;
                float points;
                if (float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out points) && points >= 0)
                    research.value = points;
                else
                    Note($"\"{text}\" is no number of points");
            });
        }

        void WireConvoy()
        {
            var names = new List<string>();
            int launched = 0;
            Func<string> next = () => $"{Convoy[launched % Convoy.Length]} {++launched}";
            for (int i = 0; i < 10; i++) names.Add(next());

            SceneObject card = SceneObject.Find("Convoy");
            var grid = card.Child("View/Content").GetComponent<AdaptiveReuseGrid>();
            grid.Init();
            grid.OnItemShow = cell =>
            {
                string name = names[cell.index];
                cell.itemData.Get<Text>("name").text = name;
                cell.itemData.Get<Button>("button").onClick.SetListener(() => Note($"convoy row {cell.index}: {name}"));
            };
            grid.itemCount = names.Count;

            Action<string, Action> button = (path, act) => card.Child(path).GetComponent<Button>().onClick.AddListener(() =>
            {
                act();
                Note($"convoy of {names.Count}: first {(names.Count > 0 ? names[0] : "none")}, last {(names.Count > 0 ? names[names.Count - 1] : "none")}");
            });
            button("Add", () => { names.Add(next()); grid.InsertItem(); });
            button("AddFirst", () => { names.Insert(0, next()); grid.InsertItem(0); });
            button("RemoveFirst", () =>
            {
                if (names.Count == 0) return;
                names.RemoveAt(0);
                grid.DeleteItem(0);
            });
            button("Last", () => grid.ToIndex(names.Count - 1));
        }

        void WireBoard()
        {
            SceneObject card = SceneObject.Find("Board");
            var lines = card.Child("Lines").GetComponent<EmojiText>();
            var count = card.Child("Count").GetComponent<Text>();
            var entry = card.Child("Entry").GetComponent<InputField>();
            string[] shades = { "#eef4f8", "#9db6cb" };
            entry.onValueChanged.AddListener(text =>
            {
                // An emoji takes the room of the two characters that stand for it.
                count.text = $"{EmojiText.ConvertToEmojiText(text).Length}/{NoticeLength}";
            });
            Action<string> post = null;
            entry.onEndEdit.AddListener(text =>
            {
                if (!Input.WasKeyPressed("Return") || text == "") return;
                post(text);
                entry.text = "";
            });
            post = text =>
            {
                int length = EmojiText.ConvertToEmojiText(text).Length;
                if (length > NoticeLength)
                {
                    Note($"a notice of {length} characters is too long");
                    return;
                }
                IList<string> pieces = lines.StripLength(text, (int)BoardWidth);
                var shown = new List<string>();
                for (int i = 0; i < pieces.Count; i++)
                    shown.Add($"<color={shades[i % 2]}>{pieces[i].TrimEnd('\n')}</color>");
                lines.text = string.Join("\n", shown);
                Note($"notice of {length} characters in {pieces.Count} lines: {string.Join(" | ", shown.ConvertAll(StripColour))}");
            };
            post("Harbour dues rise on Monday [anchor] 周一起港口税上调");
        }

        static string StripColour(string line) => line.Substring(line.IndexOf('>') + 1, line.Length - line.IndexOf('>') - 1 - "</color>".Length);

        void WireTranslator()
        {
            SceneObject card = SceneObject.Find("Translator");
            var question = card.Child("Question").GetComponent<InputField>();
            var answer = card.Child("Answer").GetComponent<Text>();
            card.Child("Translate").GetComponent<Button>().onClick.AddListener(() =>
            {
                string text = question.text;
                if (text == "") return;
                answer.text = "…";
                MyTool.GetTransMsg_YunShang(text, "zh", "en", reply =>
                {
                    string translation = ReadTranslation(reply);
                    if (answer != null) answer.text = translation ?? reply;
                    Note(translation != null ? $"translated \"{text}\" as \"{translation}\"" : "the translation desk answered: " + reply);
                });
            });
        }

        // What the translation service answers; an error page need not be JSON at all.
        class Reply
        {
            public string translation;
        }

        static string ReadTranslation(string reply)
        {
            try
            {
                return Json.ToObject<Reply>(reply)?.translation;
            }
            catch (Exception)
            {
                return null;
            }
        }

        // The bell, its switch and its button are wired in the scene; the screen shows whether it rings and can be
        // heard, and the switch hushes the UI's own sounds with the bell.
        void WireSignals()
        {
            bell = SceneObject.Find("Signals/Bell").GetComponent<AudioSource>();
            bellLight = SceneObject.Find("Signals/Bell").GetComponent<Image>();
            SceneObject.Find("Signals/Hush").GetComponent<Toggle>().onValueChanged.AddListener(on =>
            {
                GameMain.Instance.GetTFWComponent<ISoundComponent>().SetMute(SoundLayer.UI, on);
                bool layer = SoundRoot.Instance.UI.GetComponent<AudioSource>().muted;
                Note("click sounds " + (layer ? "hushed" : "heard"));
            });
        }

        const string ChartScene = "HarbourChart";

        // The chart is a scene of its own, added beside the office and unloaded again; the office stays as it was.
        void WireChart()
        {
            var scenes = GameMain.Instance.GetTFWComponent<ISceneComponent>();
            bool opening = false;
            SceneObject.Find("Offices/Chart").GetComponent<Button>().onClick.AddListener(() =>
            {
                if (opening || scenes.ContainScene(ChartScene)) return;
                opening = true;
                scenes.LoadSceneWithAdd(ChartScene, scene =>
                {
                    opening = false;
                    if (scene == null) { Note("the chart could not be opened"); return; }
                    Note(scenes.ContainScene(ChartScene) ? "the chart is open beside the office" : "the chart is loaded but not listed");
                    SceneObject.Find("Chart/Panel/Close").GetComponent<Button>().onClick.AddListener(() =>
                        scenes.UnLoadScene(ChartScene, () =>
                            Note(scenes.ContainScene(ChartScene) ? "the chart is still listed" : "the chart is put away")));
                });
            });
        }

        // Only a desktop build has a window of its own to shape, and a pin for the notice board.
        void WireWindow()
        {
            if (Application.platform != Platform.Windows) return;
            var controls = SceneObject.Find("Frame/Bar").Child("Window");
            controls.SetActive(true);
            var window = new WindowsToolMgr();
            window.Start();
            controls.Child("Frameless").GetComponent<Button>().onClick.AddListener(() => window.SetNoFrame());
            controls.Child("Full").GetComponent<Button>().onClick.AddListener(() => window.FullScreen());
            controls.Child("Minimise").GetComponent<Button>().onClick.AddListener(() => WindowsToolMgr.MinWindows());
            EventListener.Get(SceneObject.Find("Frame/Bar")).onPointerDown.AddListener((bar, data) => window.Drag());
            SceneObject.Find("Desk/Board").Child("Pin").SetActive(true);
            windowWidth = Screen.width;
            windowHeight = Screen.height;
        }

        void ShowWindow()
        {
            if (windowWidth == 0 || (Screen.width == windowWidth && Screen.height == windowHeight)) return;
            windowWidth = Screen.width;
            windowHeight = Screen.height;
            Note($"the window is {windowWidth} x {windowHeight}");
        }

        void ShowBell()
        {
            string state = (bell.isPlaying ? "tolls" : "is still,") + (bell.muted ? " hushed" : bell.isPlaying ? " aloud" : " unhushed");
            if (state == shownBell) return;
            bool first = shownBell == null;
            shownBell = state;
            bellLight.color = Color.FromRgb(bell.isPlaying ? 0xe0b25a : 0x5a6b7a);
            if (!first) Note("the bell " + state);
        }

        // Puts the ship on the sea below the middle of the open window.
        void LaunchShip()
        {
            LayoutRect window = SceneObject.Find("Desk/Sea").layoutRect;
            Rect area = window.rect;
            Vector2 middle = Canvas.LocalToScreen(window, new Vector2(area.x + area.width / 2, area.y + area.height * 0.3f));
            float below = 1 - 2 * middle.y / Screen.height;
            float spread = (float)Math.Tan(eye.fieldOfView * Math.PI / 360);
            if (below <= 0.01f) return;
            Vector3 onSea = eye.ScreenToWorld(new Vector3(middle.x, middle.y, eye.transform.position.y / (below * spread)));
            ship.transform.position = new Vector3(onSea.x, 0, onSea.z);
        }

        void Sail()
        {
            int steps = (Input.WasKeyPressed("Right") ? 1 : 0) - (Input.WasKeyPressed("Left") ? 1 : 0);
            if (steps == 0) return;
            ship.transform.position += new Vector3(steps * 1.5f, 0, 0);
            // The mark follows in its own frame step, so it is measured once that has run.
            checkAt = frames + 1;
        }

        int checkAt = -1;

        public override void LateUpdate(float delta)
        {
            if (frames != checkAt) return;
            Vector3 seen = eye.WorldToScreen(ship.transform.position);
            Vector2 marked = Canvas.LocalToScreen(mark, new Vector2(0, 0));
            float off = (float)Math.Sqrt((seen.x - marked.x) * (seen.x - marked.x) + (seen.y - marked.y) * (seen.y - marked.y));
            Note($"the Sea Swift sails at x {ship.transform.position.x:0.0}; its mark is {off:0} pixels off");
        }

        void Leave()
        {
            SceneObject.Find("Logbook/Page/Leave").SetActive(false);
            Note("left the harbour office for the open sea");
            GameMain.Instance.GetTFWComponent<ISceneComponent>().LoadSceneWithSingle("Water", scene =>
                Log.Info(scene != null ? "now in " + scene.name : "the sea could not be loaded"));
        }
    }
}
