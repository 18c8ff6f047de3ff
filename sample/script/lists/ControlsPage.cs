using System;
using Tarn;
using Tarn.TarnFrame.DrawLine;

namespace HotFix_Project
{
    static class ControlsPage
    {
        const int UpgradeSeconds = 5;

        public static void Fill(SceneObject page)
        {
            FillSliders(page.Child("Sliders"));
            FillShipyard(page.Child("Shipyard"));
            FillChart(page.Child("Chart/Sea"));
            page.Child("Ratings/Values").GetComponent<UIPolygonTest>().DrawPolygon(new[] { 0.9f, 0.55f, 0.75f, 0.4f, 0.85f, 0.65f });
        }

        static void FillSliders(SceneObject card)
        {
            var ranks = card.GetComponent<IsometrySlider>();
            ranks.values = new[] { 5f, 15f, 40f };

            var crew = card.GetComponent<InOrDecreaseSlider>();
            crew.SetTextNum("Crew {0}/{1}");
            crew.SetMinMaxValue(0, 100);
            crew.actionCallback.AddListener(count => ranks.SetValue(count));
            crew.onIncrease = () => Log.Info("signing on");
            crew.onDecrease = () => Log.Info("paying off");
            crew.SetValue(15);
        }

        static void FillShipyard(SceneObject card)
        {
            float power = 12500;
            Action finish = () =>
            {
                card.Child("Power").GetComponent<TweenValue>().Play(power += 2500);
                Log.Info("upgrade finished");
            };
            card.Child("Upgrade").GetComponent<Button>().onClick.AddListener(
                () => card.GetComponent<TimerControl>().StartTimer(MarkTimerType.Build, UpgradeSeconds, UpgradeSeconds, finish));
        }

        static void FillChart(SceneObject sea)
        {
            var course = sea.GetComponent<UIDrawLine>();
            var ship = sea.Child("Ship").GetComponent<DrawGraphic>();
            var at = new Vector3(30, 40, 0);
            Action<Vector3> sailTo = goal =>
            {
                course.lines.Add(new UIDrawLine.Line { start = at, end = goal, width = 3, color = Color.FromRgb(0x2fb5c8) });
                course.Draw();
                ship.listPos = Arrowhead(at, goal);
                ship.Refresh();
                ship.transform.MakeLastSibling();
                at = goal;
            };
            sailTo(new Vector3(160, 170, 0));
            sailTo(new Vector3(300, 80, 0));
            sailTo(new Vector3(480, 150, 0));

            // On an overlay canvas the world's units are the screen's pixels.
            sea.GetComponent<EventTrigger_PointerClick>().action =
                click => sailTo(sea.transform.PointToLocal(new Vector3(click.position.x, click.position.y, 0)));
        }

        static Vector3[] Arrowhead(Vector3 from, Vector3 to)
        {
            Vector3 ahead = (to - from) * (12 / Math.Max((to - from).Length, 1));
            var aside = new Vector3(-ahead.y, ahead.x, 0);
            return new[] { to + ahead * 2, to - ahead + aside, to - ahead - aside };
        }
    }
}
