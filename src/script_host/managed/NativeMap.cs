using System.Collections;
using System.Collections.Generic;

namespace Tarn.Interop
{
    // A native map. That of a field is live; Keys, Values and a walk over it see it as it was when they began.
    sealed class NativeMap<TKey, TValue> : NativeObject, IDictionary<TKey, TValue>
    {
        NativeMap() : base(Unattached.Proxy) {}

        public int Count => Native.MapCount(this);
        public bool IsReadOnly => false;
        public ICollection<TKey> Keys => Entries().ConvertAll(entry => entry.Key);
        public ICollection<TValue> Values => Entries().ConvertAll(entry => entry.Value);

        public TValue this[TKey key]
        {
            get
            {
                if (!ContainsKey(key)) throw new KeyNotFoundException($"The key {key} is not in the map");
                return (TValue)Native.MapGet(this, key);
            }
            set { Native.MapSet(this, key, value); }
        }

        public bool ContainsKey(TKey key) => Native.MapContains(this, key) != 0;
        public bool Remove(TKey key) => Native.MapRemove(this, key) != 0;
        public void Clear() => Native.MapClear(this);

        public void Add(TKey key, TValue value)
        {
            if (ContainsKey(key)) throw new System.ArgumentException($"The key {key} is in the map already");
            this[key] = value;
        }

        public bool TryGetValue(TKey key, out TValue value)
        {
            bool found = ContainsKey(key);
            value = found ? (TValue)Native.MapGet(this, key) : default(TValue);
            return found;
        }

        public bool Contains(KeyValuePair<TKey, TValue> entry)
        {
            TValue value;
            return TryGetValue(entry.Key, out value) && Equals(value, entry.Value);
        }

        public void Add(KeyValuePair<TKey, TValue> entry) => Add(entry.Key, entry.Value);
        public bool Remove(KeyValuePair<TKey, TValue> entry) => Contains(entry) && Remove(entry.Key);
        public void CopyTo(KeyValuePair<TKey, TValue>[] array, int index) => Entries().CopyTo(array, index);
        public IEnumerator<KeyValuePair<TKey, TValue>> GetEnumerator() => Entries().GetEnumerator();
        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();

        List<KeyValuePair<TKey, TValue>> Entries()
        {
            var entries = new List<KeyValuePair<TKey, TValue>>();
            foreach (object key in Native.MapKeys(this))
            {
                entries.Add(new KeyValuePair<TKey, TValue>((TKey)key, (TValue)Native.MapGet(this, key)));
            }
            return entries;
        }
    }
}
