using System;
using System.Collections;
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
        // The share of its window's width that one unit of the world takes where the ship is, on any screen.
        const double UnitShare = 0.058;
        static readonly string[] Convoy = { "Gull", "Petrel", "Tern", "Skua", "Gannet", "Fulmar", "Shag", "Puffin" };

        SceneObject promotion;
        Text logbook;
        Camera eye;
        SceneObject ship;
        LayoutRect mark;
        IsometrySlider research;
        Slider track;
        Text reading;
        AudioSource bell;
        Image bellLight;
        int windowWidth, windowHeight;
        string shownBell;
        bool promoting;
        Action promoted;
        int frames;
        // The window's middle and the screen's size that the ship was last put to sea for.
        float launchedX = float.NaN, launchedY, launchedWidth, launchedHeight;
        // The screen's size in the frame before.
        int lastWidth, lastHeight;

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
            mark = SceneObject.Find("Canvas/Marks").Child("SeaSwift").layoutRect;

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
            // The frame and the margin take their places as they start, so the ship is put to sea after them, and
            // again whenever the window has moved on the screen, as after a turn of the phone or a resize.
            if (++frames >= 3)
            {
                LaunchShip();
                Sail();
            }

            ShowBell();
            ShowWindow();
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
                promotion.GetComponent<UIView>().StartTask(Promote(promotion.Child("Panel"), number.GetComponent<Text>(), strength, strength + gain));
                promoting = true;
                Note($"fleet power {strength} to {strength + gain}");
                strength += gain;
            });
            promoted = () => power.text = "Power " + strength;
        }

        // The panel rises and fades in while its number counts up in ten steps, shows the new power for a moment
        // and closes; as a view, it then tells the screen so. The number carries the shell's count-up component,
        // whose routine is its owner's to run and is not open to the script, so the screen plays the same steps.
        IEnumerator Promote(SceneObject panel, Text number, long start, long end)
        {
            const int steps = 10;
            Transform rising = panel.transform;
            Vector3 home = rising.localPosition;
            var fade = panel.GetComponent<CanvasGroup>();
            fade.alpha = 0;
            for (int i = 0; i < steps; i++)
            {
                number.text = (start + (end - start) / steps * i).ToString(CultureInfo.InvariantCulture);
                rising.localPosition += new Vector3(0, 7, 0);
                fade.alpha += 1f / steps;
                yield return Wait.Seconds(0.05);
            }
            number.text = end.ToString(CultureInfo.InvariantCulture);
            yield return Wait.Seconds(0.8);
            rising.localPosition = home;
            promotion.SetActive(false);
        }

        void WireResearch()
        {
            SceneObject card = SceneObject.Find("Research");
            research = card.Child("Track").GetComponent<IsometrySlider>();
            track = card.Child("Track").GetComponent<Slider>();
            reading = card.Child("Reading").GetComponent<Text>();
            var entry = card.Child("Progress").GetComponent<InputField>();
            entry.onEndEdit.AddListener(text =>
            {
                if (!Input.WasKeyPressed("Return")) return;
                float points;
                if (!float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out points) || points < 0)
                {
                    Note($"\"{text}\" is no number of points");
                    return;
                }
                research.SetValue(points);
                float share = track.normalizedValue * 100;
                reading.text = string.Format(CultureInfo.InvariantCulture, "{0:0} points fill\n{1:0.#}% of the track", points, share);
                Note(string.Format(CultureInfo.InvariantCulture, "research at {0:0} points fills {1:0.#}% of the track", points, share));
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
                int length = EmojiText.ConvertToEmojiText(text).Length;
                count.text = length > NoticeLength ? $"<color=#e2574c>{length}/{NoticeLength}</color>" : $"{length}/{NoticeLength}";
            });
            Func<string, bool> post = null;
            entry.onEndEdit.AddListener(text =>
            {
                // A notice that the board refuses stays in the field, to be shortened.
                if (!Input.WasKeyPressed("Return") || text == "" || !post(text)) return;
                entry.text = "";
            });
            post = text =>
            {
                int length = EmojiText.ConvertToEmojiText(text).Length;
                if (length > NoticeLength)
                {
                    count.text = $"<color=#e2574c>{length}/{NoticeLength}\ntoo long</color>";
                    Note($"a notice of {length} characters is too long: the board takes {NoticeLength}, so shorten it and post it again");
                    return false;
                }
                IList<string> pieces = lines.StripLength(text, (int)BoardWidth);
                var shown = new List<string>();
                for (int i = 0; i < pieces.Count; i++)
                    shown.Add($"<color={shades[i % 2]}>{pieces[i].TrimEnd('\n')}</color>");
                lines.text = string.Join("\n", shown);
                Note($"notice of {length} characters in {pieces.Count} lines: {string.Join(" | ", shown.ConvertAll(StripColour))}");
                return true;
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

        // Puts the ship on the sea below the middle of the open window, as the window stands on the screen now, as far
        // off as makes it fit the window. Where that place is above the horizon, as on a tall screen, the stage's
        // camera looks down until it is not.
        void LaunchShip()
        {
            // The layout takes a new screen size at the end of the frame: until then the window stands where it was.
            bool settled = Screen.width == lastWidth && Screen.height == lastHeight;
            lastWidth = Screen.width;
            lastHeight = Screen.height;
            if (!settled) return;
            LayoutRect window = SceneObject.Find("Desk/Sea").layoutRect;
            Rect area = window.rect;
            Vector2 middle = Canvas.LocalToScreen(window, new Vector2(area.x + area.width / 2, area.y + area.height * 0.3f));
            float width = Canvas.LocalToScreen(window, new Vector2(area.x + area.width, area.y)).x - Canvas.LocalToScreen(window, new Vector2(area.x, area.y)).x;
            if (Math.Abs(middle.x - launchedX) < 0.5f && Math.Abs(middle.y - launchedY) < 0.5f && Screen.width == launchedWidth &&
                Screen.height == launchedHeight)
                return;
            launchedX = middle.x;
            launchedY = middle.y;
            launchedWidth = Screen.width;
            launchedHeight = Screen.height;

            double spread = Math.Tan(eye.fieldOfView * Math.PI / 360);
            double above = Math.Atan((2 * middle.y / Screen.height - 1) * spread) * 180 / Math.PI;
            double distance = Screen.height / (2 * spread * UnitShare * Math.Max(1, width));
            double below = Math.Atan(eye.transform.position.y / distance) * 180 / Math.PI;
            eye.transform.eulerAngles = new Vector3((float)Math.Max(0, above + below), 0, 0);
            Vector3 near = eye.ScreenToWorld(new Vector3(middle.x, middle.y, 1));
            Vector3 far = eye.ScreenToWorld(new Vector3(middle.x, middle.y, 2));
            float along = near.y / (near.y - far.y);
            ship.transform.position = new Vector3(near.x + (far.x - near.x) * along, 0, near.z + (far.z - near.z) * along);
            // The mark shows only once the ship is at sea, and follows it from this frame on.
            mark.owner.SetActive(true);
            eye.StartTask(MeasureMark($"the Sea Swift is put to sea in its window at {middle.x:0}, {middle.y:0} of {Screen.width} x {Screen.height}", false));
        }

        void Sail()
        {
            int steps = (Input.WasKeyPressed("Right") ? 1 : 0) - (Input.WasKeyPressed("Left") ? 1 : 0);
            if (steps == 0) return;
            ship.transform.position += new Vector3(steps * 1.5f, 0, 0);
            eye.StartTask(MeasureMark($"the Sea Swift sails at x {ship.transform.position.x:0.0}", true));
        }

        // Once the frame is drawn, tells how far from the ship the mark was drawn.
        IEnumerator MeasureMark(string what, bool inLogbook)
        {
            yield return Wait.EndOfFrame();
            Vector3 seen = eye.WorldToScreen(ship.transform.position);
            Vector2 marked = Canvas.LocalToScreen(mark, new Vector2(0, 0));
            float off = (float)Math.Sqrt((seen.x - marked.x) * (seen.x - marked.x) + (seen.y - marked.y) * (seen.y - marked.y));
            string line = $"{what}; its mark is {off:0} pixels off";
            if (inLogbook) Note(line);
            else Log.Info(line);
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
