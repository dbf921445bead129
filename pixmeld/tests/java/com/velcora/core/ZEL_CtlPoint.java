package com.velcora.core;

public class ZEL_CtlPoint {
    public double x;
    public double y;

    public ZEL_CtlPoint(double x, double y) {
        this.x = x;
        this.y = y;
    }
}
