package com.velcora.util;

public class QRT_JNIWrapper {
    public static native byte[] render(Object params, byte[] emf);
}
