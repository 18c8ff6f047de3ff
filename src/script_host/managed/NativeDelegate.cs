using System;
using System.Linq;
using System.Reflection;

namespace Tarn.Interop
{
    // The target of a delegate that calls a native one.
    sealed class NativeDelegate : NativeObject
    {
        Type[] parameters;
        Type result;

        NativeDelegate() : base(Unattached.Proxy) {}

        public Delegate As(Type delegateType)
        {
            MethodInfo invoke = delegateType.GetMethod("Invoke");
            parameters = invoke.GetParameters().Select(parameter => parameter.ParameterType).ToArray();
            result = invoke.ReturnType == typeof(void) ? null : invoke.ReturnType;

            MethodInfo relay = typeof(NativeDelegate).GetMethod((result == null ? "Act" : "Give") + parameters.Length);
            if (relay == null) throw new NotSupportedException($"{delegateType} has too many parameters");
            Type[] types = result == null ? parameters : parameters.Concat(new[] { result }).ToArray();
            return Delegate.CreateDelegate(delegateType, this, types.Length > 0 ? relay.MakeGenericMethod(types) : relay);
        }

        object Call(params object[] arguments) => Native.InvokeDelegate(this, arguments, parameters, result);

        public void Act0() => Call();
        public void Act1<A>(A a) => Call(new object[] { a });
        public void Act2<A, B>(A a, B b) => Call(a, b);
        public void Act3<A, B, C>(A a, B b, C c) => Call(a, b, c);
        public void Act4<A, B, C, D>(A a, B b, C c, D d) => Call(a, b, c, d);
        public R Give0<R>() => (R)Call();
        public R Give1<A, R>(A a) => (R)Call(new object[] { a });
        public R Give2<A, B, R>(A a, B b) => (R)Call(a, b);
        public R Give3<A, B, C, R>(A a, B b, C c) => (R)Call(a, b, c);
        public R Give4<A, B, C, D, R>(A a, B b, C c, D d) => (R)Call(a, b, c, d);
    }
}
