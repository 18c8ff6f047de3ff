using Tarn;

namespace HotFix_Project
{
    // The battle itself is native. The script tunes its settings, listens to a banner's clip and keeps the score.
    [Scene("BattleTest")]
    class BattleScreen : GameScreen
    {
        const int BannerEvent = 7;

        Text score;
        Transform blue, red;

        public override void Open()
        {
            Tune(BuiltinResources.Get<BattleSetting>("Battle/BattleSetting"));
            ListenOnce(SceneObject.Find("BannerA").GetComponent<AnimEvent>());
            score = SceneObject.Find("Hud/Score").GetComponent<Text>();
            blue = SceneObject.Find("Models/A/1/1").transform;
            red = SceneObject.Find("Models/B/1/1").transform;
        }

        public override void Update(float delta)
        {
            if (blue.childCount == 0) return;
            string line = $"Blue {Standing(blue)}  against  Red {Standing(red)}";
            if (line != score.text) Log.Info(score.text = line);
        }

        static void Tune(BattleSetting setting)
        {
            setting.roundNum++;
            setting.navData_hero[(int)HeroType.骑兵].speed = 5.5f;
            Log.Info($"battle {setting.roundNum}: {setting.armyPos.Count} to a side, cavalry at {setting.navData_hero[1].speed}");
        }

        static void ListenOnce(AnimEvent banner)
        {
            banner.callBack_1 = () =>
            {
                Log.Info("the banner flies");
                banner.callBack_1 = null;
            };
            banner.SetEvent(BannerEvent, () =>
            {
                Log.Info("the banner sent event " + BannerEvent);
                banner.SetEvent(BannerEvent, null);
            });
        }

        // "10 (90/100)": the models on the field, and what the hero's bar reads while there is one.
        static string Standing(Transform slot)
        {
            int count = 0;
            for (int i = 0; i < slot.childCount; i++)
            {
                if (slot.GetChild(i).owner.isSwitchedOn) count++;
            }
            var bar = slot.GetComponentBelow<Text>(false);
            return bar == null ? count.ToString() : $"{count} ({bar.text})";
        }
    }
}
