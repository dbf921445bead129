# gnuplot gnuplot_latin1_text.gp writes gnuplot_latin1_text.emf: an ISO 8859-1
# label, which the emf terminal writes as narrow text bytes.
set encoding iso_8859_1
set term emf color enhanced font "Arial,14" size 400,200
set output "gnuplot_latin1_text.emf"
unset border
unset xtics
unset ytics
unset key
set label 1 "Temperatur 25 \260C, 3 \265m" at graph 0.05,0.7
plot [0:1][0:1] -1
set output
