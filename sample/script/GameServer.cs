using System;
using System.Collections.Generic;
using System.Text;
using Tarn;
using Tarn.TFW;

namespace HotFix_Project
{
    // Says hello to the game server in each of the three ways there are: over the stream (TCP, or a WebSocket on the
    // web platform), by a post of frames and by a post of a form. Its screen passes on what Main hears:
    //
    //   server = new GameServer(ResHotUpdate.Instance.bridgeInfo.ServerUrl, "Captain") { Greeted = text => ... };
    //   server.Connect();
    //   public override void OnEvent(int id, object argument) => server.OnEvent(id);
    //   public override void OnMessage(int id, byte[] body) => server.OnMessage(id, body);
    //   public override void OnHttpReply(int id, object body) => server.OnHttpReply(id, body);
    class GameServer
    {
        const int Hello = 1001, Welcome = 1002, FormReply = -100, HeaderSize = 8;

        // The greeting that came over the stream.
        public Action<string> Greeted;
        // The stream could not be opened, or has closed.
        public Action Lost;

        readonly string host, captain;
        readonly int port;

        // `url` is any address on the server: tarn-serve has all its sides on one.
        public GameServer(string url, string captain)
        {
            string[] pieces = url.Split('/');
            string authority = pieces[2];
            int colon = authority.LastIndexOf(':');
            bool hasPort = colon > authority.LastIndexOf(']');
            host = (hasPort ? authority.Substring(0, colon) : authority).Trim('[', ']');
            port = hasPort ? int.Parse(authority.Substring(colon + 1)) : url.StartsWith("https") ? 443 : 80;
            this.captain = captain;

            GameConfig.TcpUrl = authority;
            GameConfig.HttpUrl = $"{pieces[0]}//{authority}/game/";
        }

        static INetworkComponent Stream => GameMain.Instance.GetTFWComponent<INetworkComponent>();
        static IHttpComponent Http => GameMain.Instance.GetTFWComponent<IHttpComponent>();

        public void Connect()
        {
            Stream.Connect(host, port);
            Http.Post("frames", Frame(Hello, captain));
            Http.Post("form", new Dictionary<string, string> { { "name", captain } }, null);
        }

        // Whether the stream is open now, whatever was heard last.
        public bool IsConnected => Stream.Connected;
        public void Greet() => Send(Hello, captain);
        public void Close() => Stream.Close();

        public void Send(int id, string text) =>
            GameMain.Instance.eventSystem.Broadcast((int)EventID.ON_Network_Request_Send_Buffer, Frame(id, text));

        public void OnEvent(int id)
        {
            if (id == (int)EventID.ON_Network_Connected) Greet();
            if (id == (int)EventID.ON_Network_NotConnected || id == (int)EventID.ON_Network_Close) Lost?.Invoke();
        }

        public void OnMessage(int id, byte[] body)
        {
            if (id != Welcome) return;
            string greeting = Encoding.UTF8.GetString(body);
            Log.Info("game server, stream: " + greeting);
            Greeted?.Invoke(greeting);
        }

        public void OnHttpReply(int id, object body)
        {
            if (id == Welcome) Log.Info("game server, raw post: " + Encoding.UTF8.GetString((byte[])body));
            if (id == FormReply) Log.Info("game server, form post: " + body);
        }

        static byte[] Frame(int id, string text)
        {
            byte[] body = Encoding.UTF8.GetBytes(text);
            var frame = new byte[HeaderSize + body.Length];
            Utils.Encode32(frame, 0, frame.Length);
            Utils.Encode32(frame, 4, id);
            body.CopyTo(frame, HeaderSize);
            return frame;
        }
    }
}
