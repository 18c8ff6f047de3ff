namespace Tarn
{
    // Named delegate types for the script. A native member takes one as `callback.Invoke`, and two of those are
    // equal when they were made from the same delegate.
    public static class ScriptBindingAndRegister
    {
        public delegate void DelegateMethod_Object(NativeObject a);
        public delegate void DelegateMethod_SceneObject(SceneObject a);
        public delegate void DelegateMethod_Sprite(Sprite a);
        public delegate void DelegateMethod_Texture(Texture a);
        public delegate void DelegateMethod_Toggle(Toggle toggle, bool isOn);
        public delegate void DelegateMethod_object(object a);
        public delegate void DelegateMethod_object_object(object a, object b);
        public delegate void DelegateMethod_object_object_object(object a, object b, object c);
        public delegate void DelegateMethod_BaseEventData(EventData a);
        public delegate void DelegateMethod_PointerEventData(PointerData a);
        public delegate void DelegateMethod_AxisEventData(AxisData a);
    }
}
