namespace HotFix_Project
{
    static class Emoji
    {
        // What emoji texts read once: the code, and the rectangle of "Text/EmojiSheet" in texture coordinates.
        public static readonly string[,] Table =
        {
            { "[smile]", "0", "0.75", "0.25", "0.25" },
            { "[laugh]", "0.25", "0.75", "0.25", "0.25" },
            { "[sad]", "0.5", "0.75", "0.25", "0.25" },
            { "[angry]", "0.75", "0.75", "0.25", "0.25" },
            { "[heart]", "0", "0.5", "0.25", "0.25" },
            { "[star]", "0.25", "0.5", "0.25", "0.25" },
            { "[anchor]", "0.5", "0.5", "0.25", "0.25" },
            { "[ship]", "0.75", "0.5", "0.25", "0.25" },
        };
    }
}
