using Tarn;

namespace HotFix_Project
{
    // An entry type for stuck_script_test.cpp that lacks most of its methods. Of those, the player calls only
    // "OnLateUpdate".
    public class Main
    {
        public void MainGameStart() => Log.Info("lacking: started");
        public void OnUpdate(float delta) {}
        public void OnApplicationQuit() {}
    }
}
