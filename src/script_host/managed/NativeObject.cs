using System;
using System.Runtime.InteropServices;
using Tarn.Interop;

namespace Tarn
{
    // The base of every proxy. It keeps an asset or another shared object alive, and only watches one that the
    // scene owns: once that is destroyed, IsAlive is false and every bound member throws.
    [StructLayout(LayoutKind.Sequential)]
    public partial class NativeObject
    {
        IntPtr record;  // written by native code, which expects it first
        int instanceId;

        internal NativeObject(Unattached tag) {}

        ~NativeObject()
        {
            if (record != IntPtr.Zero) Native.OnCollected(record);
            record = IntPtr.Zero;
        }

        public bool IsAlive => Native.InstanceId(this) != 0;

        // What "OnUIEvent" names a view's object by.
        public int GetInstanceId() => instanceId != 0 ? instanceId : instanceId = Native.InstanceId(this);

        public override int GetHashCode() => GetInstanceId();

        // An object gets a second proxy when it turns out to be of a type that its first is not.
        public override bool Equals(object other)
        {
            var proxy = other as NativeObject;
            return proxy == this || proxy != null && GetInstanceId() != 0 && GetInstanceId() == proxy.GetInstanceId();
        }

        public override string ToString() => Native.TextOf(this) ?? $"destroyed {GetType().Name}";
    }

    // An error raised by native code.
    public sealed class NativeException : Exception
    {
        public NativeException(string message) : base(message) {}
    }
}
