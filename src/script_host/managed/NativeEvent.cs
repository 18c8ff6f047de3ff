using System;
using Tarn.Interop;

namespace Tarn
{
    // An event of a native object, such as a button's onClick. Listeners that a scene file gave it always stay.
    public abstract class NativeEventBase<TListener> : NativeObject where TListener : class
    {
        internal NativeEventBase() : base(Unattached.Proxy) {}

        public void AddListener(TListener listener) => Native.AddListener(this, listener as Delegate);
        // Takes out the last listener that equals this one.
        public void RemoveListener(TListener listener) => Native.RemoveListener(this, listener as Delegate);
        public void RemoveAllListeners() => Native.RemoveAllListeners(this);

        // Makes it the only listener.
        public void SetListener(TListener listener)
        {
            RemoveAllListeners();
            AddListener(listener);
        }

        internal void Raise(object[] arguments) => Native.RaiseEvent(this, arguments, typeof(TListener).GetGenericArguments());
    }

    public sealed class NativeEvent : NativeEventBase<Action>
    {
        NativeEvent() {}
        public void Invoke() => Raise(new object[0]);
    }

    public sealed class NativeEvent<A> : NativeEventBase<Action<A>>
    {
        NativeEvent() {}
        public void Invoke(A a) => Raise(new object[] { a });
    }

    public sealed class NativeEvent<A, B> : NativeEventBase<Action<A, B>>
    {
        NativeEvent() {}
        public void Invoke(A a, B b) => Raise(new object[] { a, b });
    }

    public sealed class NativeEvent<A, B, C> : NativeEventBase<Action<A, B, C>>
    {
        NativeEvent() {}
        public void Invoke(A a, B b, C c) => Raise(new object[] { a, b, c });
    }

    public sealed class NativeEvent<A, B, C, D> : NativeEventBase<Action<A, B, C, D>>
    {
        NativeEvent() {}
        public void Invoke(A a, B b, C c, D d) => Raise(new object[] { a, b, c, d });
    }
}
