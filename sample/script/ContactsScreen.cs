using Tarn;

namespace HotFix_Project
{
    // Lets two balls fall, over and over, and tells what their contact relays report.
    [Scene("Contacts")]
    class ContactsScreen : GameScreen
    {
        Fall[] falls;

        public override void Open() => falls = new[] { Watch3D(), Watch2D() };

        public override void Update(float delta)
        {
            foreach (Fall fall in falls) fall.Update();
        }

        static Fall Watch3D()
        {
            var fall = new Fall("3D");
            SceneObject ball = fall.Ball;
            ball.AddComponent<BoxTriggerEnter>().enterAction = other => fall.Enter("trigger", other);
            ball.AddComponent<BoxTriggerStay>().stayAction = other => fall.Stay();
            ball.AddComponent<BoxTriggerExit>().exitAction = other => fall.Exit("trigger", other);
            ball.AddComponent<BoxCollisionEnter>().enterAction = contact => fall.Enter("collision", contact.collider);
            ball.AddComponent<BoxCollisionStay>().stayAction = contact => fall.Stay();
            ball.AddComponent<BoxCollisionExit>().exitAction = contact => fall.Exit("collision", contact.collider);

            var body = ball.AddComponent<PhysicsBody>();
            fall.Halt = () => body.velocity = new Vector3(0, 0, 0);
            return fall;
        }

        static Fall Watch2D()
        {
            var fall = new Fall("2D");
            SceneObject ball = fall.Ball;
            ball.AddComponent<BoxTrigger2DEnter>().enterAction = other => fall.Enter("trigger", other);
            ball.AddComponent<BoxTrigger2DStay>().stayAction = other => fall.Stay();
            ball.AddComponent<BoxTrigger2DExit>().exitAction = other => fall.Exit("trigger", other);
            ball.AddComponent<BoxCollision2DEnter>().enterAction = contact => fall.Enter("collision", contact.collider);
            ball.AddComponent<BoxCollision2DStay>().stayAction = contact => fall.Stay();
            ball.AddComponent<BoxCollision2DExit>().exitAction = contact => fall.Exit("collision", contact.collider);

            var body = ball.AddComponent<PhysicsBody2D>();
            fall.Halt = () => body.velocity = new Vector2(0, 0);
            return fall;
        }

        class Fall
        {
            public readonly SceneObject Ball;
            public System.Action Halt;

            readonly string dimension;
            readonly Text report;
            readonly Vector3 start;
            int stays;

            public Fall(string dimension)
            {
                this.dimension = dimension;
                Ball = SceneObject.Find(dimension + "/Ball");
                report = SceneObject.Find("Hud/Report" + dimension).GetComponent<Text>();
                start = Ball.transform.position;
            }

            public void Enter(string kind, Component other)
            {
                stays = 0;
                Tell($"{kind} with {other.name} began");
            }

            public void Stay() => stays++;
            public void Exit(string kind, Component other) => Tell($"{kind} with {other.name} ended after {stays} stays");

            public void Update()
            {
                if (Ball.transform.position.y > -8) return;
                Ball.transform.position = start;
                Halt();
            }

            void Tell(string news) => Log.Info(report.text = $"{dimension} {news}");
        }
    }
}
