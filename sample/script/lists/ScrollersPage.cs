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
                Title(card).text = $"A looping carousel: {carousel.CurrentItem.data}";
                Log.Info($"carousel rests on {carousel.CurrentItem.data}");
            };
            carousel.SetItems(Hulls, (entry, item) =>
                ListPages.Dress(item.GetComponent<SerializableKeyObject>(), (string)entry.data, Array.IndexOf(Hulls, entry.data)));
        }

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
