package com.velcora.core;

public class ZEL_CtlRange {
    public ZEL_CtlPoint min;
    public ZEL_CtlPoint max;

    public ZEL_CtlRange(double left, double top, double right, double bottom) {
        min = new ZEL_CtlPoint(left, top);
        max = new ZEL_CtlPoint(right, bottom);
    }
}
