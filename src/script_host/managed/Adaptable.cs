using System;
using System.Collections;
using System.Collections.Generic;

namespace Tarn
{
    // A Protocol Buffers message written in the script. Native code finds these methods by name.
    public interface IMessage
    {
        void MergeFrom(Protobuf.CodedInputStream input);
        void WriteTo(Protobuf.CodedOutputStream output);
        int CalculateSize();
    }

    // Sorts any list, a native one included, in place. Equal elements keep their order.
    public static class ListSorting
    {
        public static void Sort<T>(this IList<T> list, IComparer<object> comparer) => Lists.Sort((IList)list, comparer);
        public static void Sort<T>(this IList<T> list, Comparison<T> comparison) => list.Sort(new ByComparison<T>(comparison));

        sealed class ByComparison<T> : IComparer<object>
        {
            readonly Comparison<T> comparison;

            public ByComparison(Comparison<T> comparison) { this.comparison = comparison; }
            public int Compare(object a, object b) => comparison((T)a, (T)b);
        }
    }
}
