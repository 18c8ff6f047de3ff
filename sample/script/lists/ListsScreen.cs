using Tarn;

namespace HotFix_Project
{
    // One tab for each page. A page is filled before it is first shown, as some lists lay themselves out then.
    [Scene("Lists")]
    class ListsScreen : GameScreen
    {
        ToggleCtrl tabs;

        public override void Open()
        {
            SceneObject pages = SceneObject.Find("Frame/Pages");
            tabs = SceneObject.Find("Frame/Tabs").GetComponent<ToggleCtrl>();
            ListPages.FillFleet(pages.Child("Fleet"));
            ListPages.FillGrids(pages.Child("Grids"));
            ScrollersPage.Fill(pages.Child("Scrollers"));
            ControlsPage.Fill(pages.Child("Controls"));

            for (int i = 0; i < tabs.transform.childCount; i++)
            {
                Transform tab = tabs.transform.GetChild(i);
                tab.Child("Text").GetComponent<Text>().text = tab.name;
            }
            tabs.TabChanged = shown =>
            {
                for (int i = 0; i < pages.transform.childCount; i++) pages.transform.GetChild(i).owner.SetActive(i == shown);
                tabs.SetTabRedPoint(shown, false);
                if (pages.Child("Grids").isSwitchedOn) ListPages.RestockCargo(pages.Child("Grids"));
                Log.Info($"showing {pages.transform.GetChild(shown).name}");
            };
            tabs.OnChangeTab(0);
            tabs.SetTabRedPoint(3, true);
        }

        // F1 to F4 pick the tabs as clicks do, under the tabs' own guard against a double tap. Function keys, so
        // that typing in a page's fields never turns the page.
        public override void Update(float delta)
        {
            for (int i = 0; i < tabs.transform.childCount; i++)
            {
                if (Input.WasKeyPressed("F" + (i + 1))) tabs.OnTabClicked(i);
            }
        }
    }
}
