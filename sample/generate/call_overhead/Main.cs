using System.Collections.Generic;
using System.Diagnostics;
using Tarn;

namespace HotFix_Project
{
    // The other end of ToMain's calls. It sets out the cities that each frame adds, and clears the oldest away.
    public class Main
    {
        const int Columns = 16, Kept = 160;

        readonly Queue<SceneObject> cities = new Queue<SceneObject>();
        ToMain host;
        Text status;
        int updates, frames, placed;

        public void SetToMain(ToMain toMain)
        {
            host = toMain;
            status = SceneObject.Find("Status")?.GetComponent<Text>();
            Log.Info($"call-overhead script loaded at line {new StackFrame(0, true).GetFileLineNumber()}");
        }

        public void OnUpdate(float delta) => updates++;

        public void OnExecute()
        {
            if (++frames % 30 != 0) return;
            host.CreateGO();
            Place(SceneObject.Find("/asd3"), 2.2f);
        }

        public void OnExecute2()
        {
            Place(SceneObject.Find("/asd2"), 1);
            if (status != null) status.text = $"{frames} frames, {updates + 2 * frames} calls into the script, {placed} instances";
            if (frames == 60) Log.Info($"call-overhead: {updates} updates in {frames} frames");
        }

        void Place(SceneObject city, float height)
        {
            int slot = placed++ % Kept;
            city.transform.SetParent(host.transform, false);
            city.transform.localPosition = new Vector3(slot % Columns - (Columns - 1) / 2f, 0, slot / Columns) * 1.3f;
            city.transform.localScale = new Vector3(1, height, 1);
            cities.Enqueue(city);
            if (cities.Count > Kept) SceneEntity.Destroy(cities.Dequeue());
        }
    }
}
