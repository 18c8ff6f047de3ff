using System.Collections.Generic;

namespace HotFix_Project
{
    // The texts that a LanguageText asks for by id.
    static class Texts
    {
        static readonly Dictionary<int, string> byId = new Dictionary<int, string>
        {
            { 1, "Welcome aboard" },
        };

        public static int Count => byId.Count;

        public static string Get(int id)
        {
            string text;
            return byId.TryGetValue(id, out text) ? text : id.ToString();
        }
    }
}
