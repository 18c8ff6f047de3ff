using System;
using Tarn;
using Tarn.LinearScroller;
using Tarn.ReuseContent;

namespace HotFix_Project
{
    static class ScrollersPage
    {
        static readonly string[] Hulls = { "Sloop", "Cutter", "Schooner", "Brig", "Corvette", "Frigate", "Galleon", "Clipper", "Ironclad" };

        public static void Fill(SceneObject page)
        {
            FillCarousel(page.Child("Carousel"));
            FillPaged(page.Child("Paged"));
            FillReports(page.Child("Reports"));
        }

        static Text Title(SceneObject card) => card.Child("Title").GetComponent<Text>();

        static void FillCarousel(SceneObject card)
        {
            var carousel = card.Child("View").GetComponent<LinearScroller>();
            carousel.onScrollEnd = () =>
            {
                string hull = carousel.CurrentItem == null ? "an empty yard" : (string)carousel.CurrentItem.data;
                Title(card).text = $"A looping carousel: {hull}";
                Log.Info($"carousel rests on {hull}");
            };
            Action<LinearScrollerData, SceneObject> dress = (entry, item) =>
                ListPages.Dress(item.GetComponent<SerializableKeyObject>(), (string)entry.data, Tint((string)entry.data));
            carousel.SetItems(Hulls, dress);

            card.Child("Refit").GetComponent<Button>().onClick.AddListener(() =>
            {
                int index = carousel.CurrentIndex;
                LinearScrollerData entry = carousel.GetItem(index);
                string hull = entry == null ? null : (string)entry.data;
                if (hull == null || hull.EndsWith(Refitted)) return;
                carousel.SetItem(index, hull + Refitted);
                Log.Info($"refitted the {hull}");
            });
            card.Child("Scrap").GetComponent<Button>().onClick.AddListener(() =>
            {
                LinearScrollerData entry = carousel.GetItem(carousel.CurrentIndex);
                if (entry == null) return;
                string hull = (string)entry.data;
                // Taking out the last record leaves the shown items, so the last hull goes with the whole list.
                if (carousel.ItemCount == 1) carousel.RemoveAllItems();
                else carousel.RemoveItem(carousel.CurrentIndex);
                Log.Info($"scrapped the {hull}, {carousel.ItemCount} left");
            });
            var clear = card.Child("Clear");
            clear.GetComponent<Button>().onClick.AddListener(() =>
            {
                bool empty = carousel.ItemCount == 0;
                if (empty) carousel.SetItems(Hulls, dress);
                else carousel.RemoveAllItems();
                clear.Child("Text").GetComponent<Text>().text = empty ? "Clear" : "Restock";
                Log.Info(empty ? $"the yard holds {carousel.ItemCount} hulls again" : "the yard is empty");
            });
        }

        const string Refitted = " II";

        // A refitted hull keeps the colour of its class.
        static int Tint(string hull) => Math.Max(0, Array.IndexOf(Hulls, hull.EndsWith(Refitted) ? hull.Substring(0, hull.Length - Refitted.Length) : hull));

        static void FillPaged(SceneObject card)
        {
            Action<int> show = page => Title(card).text = $"A paged view: {page + 1} of 3";
            card.Child("View").GetComponent<ScrollToggle>().pageChange = show;
            show(0);
        }

        static void FillReports(SceneObject card)
        {
            var reports = ListPages.Content<ContentItemGrid>(card);
            reports.OnItemShow = ListPages.Filler("Report");
            Action fetch = () =>
            {
                reports.itemCount += 6;
                reports.RefreashGrid();
                Log.Info($"{reports.itemCount} reports");
            };
            Action<bool> hint = pulled => Title(card).text = pulled ? "Release for more reports" : "Pull up past the end for more reports";

            var view = card.Child("View").GetComponent<ScrollRectRef>();
            view.callback1 = hint;
            view.callback2 = fetch;
            hint(false);
            fetch();
        }
    }
}
