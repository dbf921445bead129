# gnuplot -e 'load "gnuplot_histogram.gp"' writes gnuplot_histogram.emf
set term emf color enhanced font "Arial,12" size 800,600
set output "gnuplot_histogram.emf"
$D << EOD
January 3 4 5
February 5 2 6
March 7 6 2
April 2 8 4
EOD
set style data histograms
set style histogram clustered gap 1
set style fill pattern 2 border -1
set boxwidth 0.9
set xtics rotate by -45
set yrange [0:*]
plot $D using 2:xtic(1) title "2019", $D using 3 title "2020" fs solid 0.5, $D using 4 title "2021" fs pattern 4
set output
