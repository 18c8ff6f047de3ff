using System;
using System.Runtime.CompilerServices;

namespace Tarn.Interop
{
    // The internal calls. The generated half of this class adds CallN for each signature that a bound member has.
    static partial class Native
    {
        const MethodImplOptions Internal = MethodImplOptions.InternalCall;

        [MethodImpl(Internal)] public static extern void OnCollected(IntPtr record);
        // These two give 0 and null for a destroyed object.
        [MethodImpl(Internal)] public static extern int InstanceId(NativeObject proxy);
        [MethodImpl(Internal)] public static extern string TextOf(NativeObject proxy);

        [MethodImpl(Internal)] public static extern int ListCount(NativeObject list);
        [MethodImpl(Internal)] public static extern object ListGet(NativeObject list, int index);
        [MethodImpl(Internal)] public static extern void ListSet(NativeObject list, int index, object element);
        [MethodImpl(Internal)] public static extern void ListInsert(NativeObject list, int index, object element);
        [MethodImpl(Internal)] public static extern void ListRemoveAt(NativeObject list, int index);
        [MethodImpl(Internal)] public static extern void ListClear(NativeObject list);

        [MethodImpl(Internal)] public static extern int MapCount(NativeObject map);
        [MethodImpl(Internal)] public static extern object[] MapKeys(NativeObject map);
        [MethodImpl(Internal)] public static extern int MapContains(NativeObject map, object key);
        [MethodImpl(Internal)] public static extern object MapGet(NativeObject map, object key);
        [MethodImpl(Internal)] public static extern void MapSet(NativeObject map, object key, object element);
        [MethodImpl(Internal)] public static extern int MapRemove(NativeObject map, object key);
        [MethodImpl(Internal)] public static extern void MapClear(NativeObject map);

        [MethodImpl(Internal)]
        public static extern object InvokeDelegate(NativeObject target, object[] arguments, Type[] types, Type result);

        [MethodImpl(Internal)] public static extern void AddListener(NativeObject target, Delegate listener);
        [MethodImpl(Internal)] public static extern void RemoveListener(NativeObject target, Delegate listener);
        [MethodImpl(Internal)] public static extern void RemoveAllListeners(NativeObject target);
        [MethodImpl(Internal)] public static extern void RaiseEvent(NativeObject target, object[] arguments, Type[] types);

        [MethodImpl(Internal)] public static extern object ParseJson(string text);
    }

    // Selects the constructor that leaves a proxy for native code to attach.
    enum Unattached { Proxy }
}
