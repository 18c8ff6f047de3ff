using System;
using Tarn;
using Tarn.SDK;

namespace HotFix_Project
{
    // The player's account with the platform's SDK. Without an SDK only Leave is ever answered.
    class Account
    {
        public Action SignedIn;
        public bool IsSignedIn { get; private set; }

        public void SignIn()
        {
            // The platform addresses its replies to this component's object, so that must exist first.
            SDKCallback.Instance();
            SDKInterface.Instance.SDKCall("SDK_INIT", "");
        }

        public void Leave() => SDKInterface.Instance.SDKCall("SDK_EXIT", "");

        public void OnReply(string key, string data)
        {
            Log.Info($"SDK reply {key}: {data}");
            if (key == "SDK_INIT_RET") SDKInterface.Instance.SDKCall("SDK_LOGIN", "");
            else if (key == "SDK_LOGIN_RET")
            {
                IsSignedIn = true;
                SignedIn?.Invoke();
            }
            else if (key == "SDK_SHOW_LOCAL_EXIT") GameMain.Quit();
        }
    }
}
