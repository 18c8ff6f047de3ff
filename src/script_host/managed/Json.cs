using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using Tarn.Interop;

namespace Tarn
{
    // Builds the script's own objects from JSON that native code has parsed. Members are matched to public fields
    // and properties by name; those that the type lacks are skipped.
    public static class Json
    {
        public static T ToObject<T>(string text) => (T)ToObject(text, typeof(T));
        public static object ToObject(string text, Type type) => Build(ToObject(text), type, "$");

        // As it stands: a Dictionary<string, object>, an object[], a string, a long, a double, a bool or null.
        public static object ToObject(string text) => Native.ParseJson(text);

        static object Build(object json, Type type, string path)
        {
            Type underlying = Nullable.GetUnderlyingType(type);
            if (json == null && (underlying != null || !type.IsValueType)) return null;
            type = underlying ?? type;
            if (type.IsInstanceOfType(json)) return json;

            var members = json as Dictionary<string, object>;
            if (json is object[] && IsCollection(type, typeof(List<>))) return BuildList((object[])json, type, path);
            if (members != null && IsCollection(type, typeof(Dictionary<,>))) return BuildMap(members, type, path);
            if (members != null && Type.GetTypeCode(type) == TypeCode.Object && !typeof(IEnumerable).IsAssignableFrom(type))
            {
                return BuildObject(members, type, path);
            }
            if (type.IsEnum && (json is string || json is long)) return Enum.Parse(type, json.ToString());

            bool isFraction = type == typeof(float) || type == typeof(double) || type == typeof(decimal);
            bool isWhole = type.IsPrimitive && !isFraction && type != typeof(bool);
            if (json is long && (isWhole || isFraction) || json is double && isFraction) return Convert.ChangeType(json, type);
            throw new FormatException($"The JSON at {path} is not a {type}");
        }

        // An array, the generic class, or an interface of it.
        static bool IsCollection(Type type, Type generic)
        {
            if (type.IsArray) return generic == typeof(List<>);
            Type[] arguments = type.GetGenericArguments();
            return arguments.Length == generic.GetGenericArguments().Length && type.IsAssignableFrom(generic.MakeGenericType(arguments));
        }

        static object BuildList(object[] elements, Type type, string path)
        {
            Type element = type.IsArray ? type.GetElementType() : type.GetGenericArguments()[0];
            var array = Array.CreateInstance(element, elements.Length);
            for (int i = 0; i < elements.Length; i++) array.SetValue(Build(elements[i], element, $"{path}[{i}]"), i);
            return type.IsArray ? array : Activator.CreateInstance(typeof(List<>).MakeGenericType(element), new object[] { array });
        }

        static object BuildMap(Dictionary<string, object> members, Type type, string path)
        {
            Type[] arguments = type.GetGenericArguments();
            var map = (IDictionary)Activator.CreateInstance(typeof(Dictionary<,>).MakeGenericType(arguments));
            foreach (var member in members)
            {
                object key = arguments[0].IsEnum ? Enum.Parse(arguments[0], member.Key) : Convert.ChangeType(member.Key, arguments[0]);
                map[key] = Build(member.Value, arguments[1], $"{path}.{member.Key}");
            }
            return map;
        }

        static object BuildObject(Dictionary<string, object> members, Type type, string path)
        {
            const BindingFlags Visible = BindingFlags.Public | BindingFlags.Instance;
            object result = Activator.CreateInstance(type);
            foreach (var member in members)
            {
                string at = $"{path}.{member.Key}";
                FieldInfo field = type.GetField(member.Key, Visible);
                PropertyInfo property = field == null ? type.GetProperty(member.Key, Visible) : null;
                if (field != null) field.SetValue(result, Build(member.Value, field.FieldType, at));
                if (property?.GetSetMethod() != null) property.SetValue(result, Build(member.Value, property.PropertyType, at));
            }
            return result;
        }
    }
}
