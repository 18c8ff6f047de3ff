using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Threading;

namespace Tarn.Interop
{
    // What native code asks the script's side to do. It finds these by name and parameter count.
    static class Helpers
    {
        const string TraceKey = "Tarn.Trace";
        static readonly List<Assembly> loaded = new List<Assembly>();

        static void Start()
        {
            // Numbers and dates are written the same way on every device.
            var culture = new CultureInfo("en-US");
            CultureInfo.DefaultThreadCurrentCulture = CultureInfo.CurrentCulture = culture;
            CultureInfo.DefaultThreadCurrentUICulture = CultureInfo.CurrentUICulture = culture;
        }

        static void OnLoaded(Assembly assembly) => loaded.Add(assembly);

        static List<Type> LoadedTypes()
        {
            var types = new List<Type>();
            foreach (Assembly assembly in loaded) types.AddRange(assembly.GetTypes());
            types.AddRange(typeof(Helpers).Assembly.GetExportedTypes());
            return types;
        }

        static string NativeBaseName(Type type)
        {
            Type first = type.BaseType;
            while (first != null && loaded.Contains(first.Assembly)) first = first.BaseType;
            if (first == typeof(object)) first = Array.Find(type.GetInterfaces(), face => !loaded.Contains(face.Assembly));
            return first?.ToString();
        }

        static void CollectGarbage()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }

        static Exception ExceptionOf(string message) => new NativeException(message);

        // Once an abort has reached native code, the thread could not be aborted again.
        static void ResetAbort()
        {
            try { Thread.ResetAbort(); }
            catch (ThreadStateException) {}
        }

        static string MessageOf(Exception error)
        {
            string own = $"{error.GetType()}: {error.Message}";
            return error.InnerException == null ? own : $"{own} ---> {MessageOf(error.InnerException)}";
        }

        // An exception that passes through native code is thrown anew behind it, so the earlier frames are kept here.
        static string TraceOf(Exception error)
        {
            var earlier = error.Data[TraceKey] as string ?? error.InnerException?.StackTrace;
            string trace = earlier == null ? error.StackTrace : earlier + "\n" + error.StackTrace;
            error.Data[TraceKey] = trace;
            return trace;
        }

        static string TextOf(object value) => value.ToString();
        static object DateTimeOf(long ticks) => new DateTime(ticks);
        static int LengthOf(Array array, int dimension) => array.GetLength(dimension);

        // The method may edit the array in place, or take it by reference and replace it.
        static byte[] EditBytes(Type type, string name, byte[] bytes)
        {
            MethodInfo method = type.GetMethod(name, BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic);
            if (method == null) throw new MissingMethodException(type.FullName, name);
            var arguments = new object[] { bytes };
            method.Invoke(null, arguments);
            return (byte[])arguments[0] ?? new byte[0];
        }

        static bool DelegatesEqual(Delegate a, Delegate b) => a.Equals(b);

        static NativeDelegate NativeDelegateOf(Delegate callback)
        {
            var native = callback.Target as NativeDelegate;
            return native != null && callback.GetInvocationList().Length == 1 ? native : null;
        }

        // For a value that is not of the type asked for.
        static object Convert(object value, Type type)
        {
            if (value is NativeDelegate && type.IsSubclassOf(typeof(MulticastDelegate))) return ((NativeDelegate)value).As(type);
            if (value is Delegate && type.IsSubclassOf(typeof(MulticastDelegate))) return Delegate.CreateDelegate(type, value, "Invoke");
            if (value is IList && (type.IsArray ? type.GetArrayRank() == 1 : type.GetGenericArguments().Length == 1))
            {
                var list = (IList)value;
                var array = Array.CreateInstance(TypeArgument(type, 0, 1), list.Count);
                list.CopyTo(array, 0);
                if (type.IsInstanceOfType(array)) return array;
                if (type.GetGenericTypeDefinition() == typeof(List<>)) return Activator.CreateInstance(type, new object[] { array });
            }
            throw new InvalidCastException($"{value?.GetType().ToString() ?? "null"} is not a {type}");
        }

        // Of a collection, or of its type.
        static Type TypeArgument(object collection, int index, int count)
        {
            Type type = collection as Type ?? collection.GetType();
            Type[] arguments = type.IsArray ? new[] { type.GetElementType() } : type.GetGenericArguments();
            return arguments.Length == count ? arguments[index] : typeof(object);
        }

        static int CountOf(ICollection collection) => collection.Count;

        static object ListGet(IList list, int index) => list[index];
        static void ListSet(IList list, int index, object element) => list[index] = element;
        static void ListInsert(IList list, int index, object element) => list.Insert(index, element);
        static void ListRemoveAt(IList list, int index) => list.RemoveAt(index);
        static void ListClear(IList list) => list.Clear();

        static object[] MapKeys(IDictionary map) => new ArrayList(map.Keys).ToArray();
        static bool MapContains(IDictionary map, object key) => map.Contains(key);
        static object MapGet(IDictionary map, object key) => map[key];
        static void MapSet(IDictionary map, object key, object element) => map[key] = element;
        static void MapRemove(IDictionary map, object key) => map.Remove(key);
        static void MapClear(IDictionary map) => map.Clear();

        static bool IteratorMoveNext(IEnumerator iterator) => iterator.MoveNext();
        static object IteratorCurrent(IEnumerator iterator) => iterator.Current;
        static IEnumerator IteratorInner(IEnumerator iterator) => iterator.Current as IEnumerator;
        static void IteratorDispose(IEnumerator iterator) => (iterator as IDisposable)?.Dispose();

        static object JsonObjectOf(object[] namesAndValues)
        {
            var members = new Dictionary<string, object>();
            for (int i = 0; i < namesAndValues.Length; i += 2) members[(string)namesAndValues[i]] = namesAndValues[i + 1];
            return members;
        }

        // For the proxies of generic members: null, or left out, where the object is not a T.
        public static T As<T>(object value) => value is T ? (T)value : default(T);

        public static List<T> ListOf<T>(object values)
        {
            var list = new List<T>();
            foreach (object value in (IList)values ?? new object[0])
            {
                if (value is T) list.Add((T)value);
            }
            return list;
        }
    }
}
