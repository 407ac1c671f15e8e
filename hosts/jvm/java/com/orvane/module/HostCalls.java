package com.orvane.module;

import java.lang.invoke.MethodType;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/** Makes the native side's calls, choosing each public method by its name and its arguments. */
final class HostCalls {
    private HostCalls() {}

    static Object call(Object target, String name, Object[] arguments) throws Throwable {
        return invoke(target.getClass(), target, name, arguments);
    }

    static Object callStatic(Object type, String name, Object[] arguments) throws Throwable {
        return invoke((Class<?>) type, null, name, arguments);
    }

    private static Object invoke(Class<?> type, Object target, String name, Object[] arguments) throws Throwable {
        for (Method method : type.getMethods()) {
            boolean isStatic = Modifier.isStatic(method.getModifiers());
            if (!method.getName().equals(name) || isStatic != (target == null) || !accepts(method, arguments)) continue;
            try {
                return method.invoke(target, arguments);
            } catch (InvocationTargetException wrapper) {
                throw wrapper.getCause();
            }
        }
        throw new NoSuchMethodError(type.getName() + "." + name);
    }

    private static boolean accepts(Method method, Object[] arguments) {
        MethodType boxed = MethodType.methodType(void.class, method.getParameterTypes()).wrap();
        if (boxed.parameterCount() != arguments.length) return false;
        for (int i = 0; i < arguments.length; ++i) {
            if (arguments[i] != null && !boxed.parameterType(i).isInstance(arguments[i])) return false;
        }
        return true;
    }
}
