namespace HotFix_Project
{
    static class Emoji
    {
        // What emoji texts read once, a row for each emoji.
        public static readonly string[,] Table = { };
    }
}
