using System.Collections.Generic;
using Tarn;

namespace HotFix_Project
{
    // The game's texts, which a LanguageText asks for by id. The columns are in the order of ELanguage.
    static class Texts
    {
        public const int SignedIn = 3, Reply = 7, NoAnswer = 8, Versions = 9;

        static readonly Dictionary<int, string[]> byId = new Dictionary<int, string[]>
        {
            { 1, new[] { "母港", "母港", "Home Harbour", "Heimathafen", "Port d'attache", "Porto base" } },
            { 2, new[] { "访客", "訪客", "Guest", "Gast", "Invité", "Ospite" } },
            { SignedIn, new[] { "已登录", "已登入", "Signed in", "Angemeldet", "Connecté", "Connesso" } },
            { 4, new[] { "离开", "離開", "Leave", "Beenden", "Quitter", "Esci" } },
            { 5, new[] { "再次呼叫", "再次呼叫", "Hail again", "Erneut rufen", "Rappeler", "Richiama" } },
            { 6, new[] {
                "正在呼叫游戏服务器…", "正在呼叫遊戲伺服器…", "Hailing the game server...",
                "Der Spielserver wird gerufen...", "Appel du serveur de jeu...", "Chiamata al server di gioco..." } },
            { Reply, new[] {
                "游戏服务器 {1} 的第 {0} 次回复", "遊戲伺服器 {1} 的第 {0} 次回覆", "Reply {0} from the game server at {1}",
                "Antwort {0} vom Spielserver unter {1}", "Réponse {0} du serveur de jeu {1}",
                "Risposta {0} dal server di gioco {1}" } },
            { NoAnswer, new[] {
                "游戏服务器没有响应。", "遊戲伺服器沒有回應。", "The game server does not answer.",
                "Der Spielserver antwortet nicht.", "Le serveur de jeu ne répond pas.",
                "Il server di gioco non risponde." } },
            { Versions, new[] {
                "应用 {0}   ·   资源 {1}   ·   脚本 {2}", "應用程式 {0}   ·   資源 {1}   ·   指令碼 {2}",
                "application {0}   ·   resources {1}   ·   script {2}", "App {0}   ·   Inhalte {1}   ·   Skript {2}",
                "application {0}   ·   ressources {1}   ·   script {2}", "app {0}   ·   risorse {1}   ·   script {2}" } },
        };

        public static int Count => byId.Count;

        // In the player's language.
        public static string Get(int id)
        {
            string[] row;
            return byId.TryGetValue(id, out row) ? row[MyTool.languageIndex] : id.ToString();
        }
    }
}
