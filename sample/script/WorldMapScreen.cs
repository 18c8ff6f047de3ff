using Tarn;
using Tarn.AssetsScripts;

namespace HotFix_Project
{
    // The world map's camera, detail and light, from their settings: the rig starts where the camera settings
    // say, the areas' billboards grow as the camera backs off, and a toggle turns day into dusk.
    [Scene("WorldMap")]
    class WorldMapScreen : GameScreen
    {
        LodSettings detail;
        LightingAssets day, dusk;
        Transform rig;
        Transform[] billboards;
        float shownZoom;
        PlaybleRefrences convoy;
        bool convoyOut;

        public override void Open()
        {
            var camera = BuiltinResources.Get<CameraSetting>("Map/Camera");
            rig = SceneObject.Find("Rig").GetComponent<Transform>();
            rig.position = new Vector3(camera.originPosition_XZ.x, 0, camera.originPosition_XZ.y);
            rig.localScale = new Vector3(camera.originZoom, camera.originZoom, camera.originZoom);
            var lens = SceneObject.Find("Rig/Camera");
            lens.GetComponent<Transform>().localEulerAngles = camera.originRotation;
            lens.GetComponent<Camera>().fieldOfView = camera.fieldOfView;

            detail = BuiltinResources.Get<LodSettings>("Map/Detail");
            Transform infos = SceneObject.Find("Map/Infos").GetComponent<Transform>();
            billboards = new Transform[infos.childCount];
            for (int i = 0; i < billboards.Length; ++i) billboards[i] = infos.GetChild(i);
            shownZoom = -1;

            day = BuiltinResources.Get<LightingAssets>("Map/Day");
            dusk = BuiltinResources.Get<LightingAssets>("Map/Dusk");
            day.SunSource = SceneObject.Find("Sea/Sun").GetComponent<Light>();
            dusk.SunSource = SceneObject.Find("Evening").GetComponent<Light>();
            LightingTool.SetLightingData(day);
            SceneObject.Find("Canvas/Dusk").GetComponent<Toggle>().onValueChanged.AddListener(
                atDusk => LightingTool.SetLightingData(atDusk ? dusk : day));

            convoy = SceneObject.Find("Convoy").GetComponent<PlaybleRefrences>();
            convoyOut = false;
            SceneObject.Find("Canvas/Sail").GetComponent<Button>().onClick.AddListener(SendConvoy);
        }

        public override void Update(float delta)
        {
            float zoom = rig.localScale.x;
            if (zoom == shownZoom) return;
            shownZoom = zoom;
            float scale = detail.basementScaleCurve.Evaluate(zoom);
            foreach (Transform billboard in billboards) billboard.localScale = new Vector3(scale, scale, scale);
        }

        // Out to the outpost, then home again.
        void SendConvoy()
        {
            convoyOut = !convoyOut;
            convoy.PlayIndex = convoyOut ? 0 : 1;
            convoy.OnStartPlay = true;
            Log.Info(convoyOut ? "The convoy sails for the outpost" : "The convoy sails home");
        }
    }
}
