using Tarn;

namespace HotFix_Project
{
    // A chat with emoji and links, and a mail with inline pictures. The notice beside them has its taps on links and
    // pictures logged by a helper of its own, in the scene.
    [Scene("Text")]
    class TextScreen : GameScreen
    {
        static readonly string[] Greetings =
        {
            Said("林船长", "早上好，各位！[smile] 今天风向不错 [ship][ship]"),
            Said("Mara", "Pirates again [angry] Meet me at <a link=sea:312,88>the old lighthouse north of Gull Rock, " +
                "灯塔以北的海域 (312, 88)</a> before noon."),
            Said("老周", "收到 [anchor] 战报在这里：<a link=report:7>海燕号 [star] 大捷</a>"),
            Said("Ivo", "Codes we don't know stay text: [kraken] [mermaid]"),
        };

        EmojiText lines;
        InputField entry;

        static string Said(string who, string words) { return "<color=#2fb5c8>" + who + "</color>  " + words; }

        // The player's words as they were typed: an invisible space after each "<" keeps any tag of theirs from
        // styling or linking anything, so it shows as text. Emoji codes are no tags and still show as pictures.
        static string AsTyped(string words) { return words.Replace("<", "<\u200B"); }

        public override void Open()
        {
            lines = SceneObject.Find("Chat/Window/Lines").GetComponent<EmojiText>();
            lines.text = string.Join("\n", Greetings);
            lines.onLinkClick.SetListener(FollowLink);

            entry = SceneObject.Find("Chat/Entry").GetComponent<InputField>();
            entry.onEndEdit.AddListener(text => { if (Input.WasKeyPressed("Return")) Send(); });
            SceneObject.Find("Chat/Send").GetComponent<Button>().onClick.AddListener(Send);

            LinkImageText.funLoadSprite = (name, image) => image.sprite = BuiltinResources.Get<Sprite>("Text/Emoji#" + name);
            var mail = SceneObject.Find("Pictures/Mail").GetComponent<LinkImageText>();
            mail.text = "Well sailed <quad =1 /> 多谢相助 <quad =100 /><quad =10 /> Your share is in <a link=bank>the harbour bank</a> <quad =2 />";
            mail.onLinkClick.SetListener(FollowLink);
        }

        public override void Close() { LinkImageText.funLoadSprite = null; }

        static void FollowLink(string target) { Log.Info("link tapped: " + target); }

        void Send()
        {
            string words = entry.text;
            entry.text = "";
            entry.BeginEditing();
            if (words == "") return;
            Log.Info("chat sent: \"" + words + "\"");
            lines.text += "\n" + Said("You", AsTyped(words));

            // The oldest lines make room.
            while (lines.preferredHeight > lines.GetComponent<LayoutRect>().rect.height && lines.text.Contains("\n"))
                lines.text = lines.text.Substring(lines.text.IndexOf('\n') + 1);
        }
    }
}
