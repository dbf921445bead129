set terminal postscript eps enhanced color solid font "Helvetica,14" size 5,3.5
set output 'pstoedit_gnuplot.eps'
set title "Damped {/Symbol w} oscillation, x^2 and e^{-x}"
set xlabel "Time [s]"; set ylabel "Amplitude"
set key box opaque
set grid
set style fill transparent solid 0.3
set samples 200
plot [0:10] exp(-x/3)*cos(3*x) w l lw 3 dt 2 t "damped", x/10 w filledcurves y1=0 t "ramp", sin(x) w lp pt 7 ps 1 t "sin"
