using System;
using Tarn;
using Tarn.ReuseContent;

namespace HotFix_Project
{
    // The pages of recycling lists. They hold no data: an entry's look follows from its index.
    static class ListPages
    {
        const int FleetSize = 100000;
        static readonly int[] Tints = { 0xeef4f8, 0x7fdcf0, 0xe0b25a, 0x9be0a8, 0xf0a08c };
        static readonly int[] Bookmarks = { 0, 1000, 50000, FleetSize - 1 };

        public static void FillFleet(SceneObject page)
        {
            var grid = Content<AdaptiveReuseGrid>(page);
            grid.Init();
            grid.OnItemShow = Filler("Ship");
            grid.itemCount = FleetSize;
            string ships = grid.itemCount.ToString("N0", System.Globalization.CultureInfo.InvariantCulture);
            page.Child("Title").GetComponent<Text>().text = $"{ships} ships in {grid.Items.Count} cells";

            var jump = page.Child("Jump").GetComponent<Dropdown>();
            jump.options = Array.ConvertAll(Bookmarks, index => $"Go to {index}");
            jump.onValueChanged.AddListener(choice => grid.ToIndex(Bookmarks[choice]));
        }

        public static void FillGrids(SceneObject page)
        {
            Fill(page.Child("Convoy"), "Escort", 200);
            Fill(page.Child("Docks"), "Berth", 500);
            Fill(page.Child("Ports"), "Port", 80);

            var cargo = Content<ContentItemGrid>(page.Child("Cargo"));
            cargo.OnItemShow = Filler("Crate");
            cargo.itemCount = 20;
        }

        public static void RestockCargo(SceneObject page) => Content<ContentItemGrid>(page.Child("Cargo")).RefreashGrid(true);

        public static T Content<T>(SceneObject card) where T : Component => card.Child("View/Content").GetComponent<T>();

        public static Action<Item> Filler(string kind) => cell => Dress(cell.itemData, $"{kind} {cell.index}", cell.index);

        public static void Dress(SerializableKeyObject cell, string name, int tint)
        {
            cell.Get<Text>("name").text = name;
            cell.Get<Image>("icon").color = Color.FromRgb(Tints[tint % Tints.Length]);
            cell.Get<Button>("button").onClick.SetListener(() => Log.Info($"picked {name}."));
        }

        static void Fill(SceneObject card, string kind, int count)
        {
            var list = Content<RecyclingList>(card);
            list.OnItemShow = Filler(kind);
            list.itemCount = count;
        }
    }
}
