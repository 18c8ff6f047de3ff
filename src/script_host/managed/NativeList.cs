using System;
using System.Collections;
using System.Collections.Generic;

namespace Tarn.Interop
{
    // A native list. That of a field is live: every read and edit goes to the field itself.
    sealed class NativeList<T> : NativeObject, IList<T>, IList
    {
        NativeList() : base(Unattached.Proxy) {}

        public int Count => Native.ListCount(this);
        public bool IsReadOnly => false;

        public T this[int index]
        {
            get { return (T)Native.ListGet(this, index); }
            set { Native.ListSet(this, index, value); }
        }

        public void Add(T element) => Insert(Count, element);
        public void Insert(int index, T element) => Native.ListInsert(this, index, element);
        public void RemoveAt(int index) => Native.ListRemoveAt(this, index);
        public void Clear() => Native.ListClear(this);
        public bool Contains(T element) => Find(element) >= 0;
        public int IndexOf(T element) => Find(element);
        public bool Remove(T element) => RemoveFirst(element);
        public void CopyTo(T[] array, int index) => ((ICollection)this).CopyTo(array, index);

        public IEnumerator<T> GetEnumerator()
        {
            for (int i = 0; i < Count; i++) yield return this[i];
        }

        int Find(object element)
        {
            for (int i = 0; i < Count; i++)
            {
                if (Equals(Native.ListGet(this, i), element)) return i;
            }
            return -1;
        }

        bool RemoveFirst(object element)
        {
            int index = Find(element);
            if (index >= 0) RemoveAt(index);
            return index >= 0;
        }

        object IList.this[int index]
        {
            get { return this[index]; }
            set { this[index] = (T)value; }
        }

        int IList.Add(object element)
        {
            Add((T)element);
            return Count - 1;
        }

        void ICollection.CopyTo(Array array, int index)
        {
            foreach (T element in this) array.SetValue(element, index++);
        }

        void IList.Insert(int index, object element) => Insert(index, (T)element);
        void IList.Remove(object element) => RemoveFirst(element);
        bool IList.Contains(object element) => Find(element) >= 0;
        int IList.IndexOf(object element) => Find(element);
        bool IList.IsFixedSize => false;
        bool ICollection.IsSynchronized => false;
        object ICollection.SyncRoot => this;
        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();
    }
}
