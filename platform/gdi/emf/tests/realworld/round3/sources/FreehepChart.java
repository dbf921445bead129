// A bar chart by JFreeChart 1.0.19 (libjfreechart-java) written as EMF through
// FreeHEP's driver: freehep_chart.emf, and freehep_chart_ref.png as Java2D
// draws it. The legacy theme and flat bars keep to what the driver writes
// (it fails on a gradient paint's pen). Build and run, headless:
//   CP=$(ls /usr/share/java/freehep-*.jar /usr/share/java/jfreechart.jar \
//        /usr/share/java/jcommon.jar | grep -v -- "-[0-9]" | tr '\n' ':')
//   javac -cp "$CP" FreehepChart.java && java -Djava.awt.headless=true -cp "$CP:." FreehepChart
import java.awt.*;
import java.awt.geom.*;
import java.awt.image.BufferedImage;
import java.io.*;
import org.freehep.graphicsio.emf.EMFGraphics2D;
import org.jfree.chart.*;
import org.jfree.chart.plot.*;
import org.jfree.data.category.DefaultCategoryDataset;

public class FreehepChart {
    static void write(String name, JFreeChart c, int w, int h) throws Exception {
        EMFGraphics2D g = new EMFGraphics2D(new File(name), new Dimension(w, h));
        g.setDeviceIndependent(true);
        g.startExport();
        c.draw(g, new Rectangle2D.Double(0, 0, w, h));
        g.endExport();
        BufferedImage im = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
        Graphics2D b = im.createGraphics();
        b.setColor(Color.WHITE); b.fillRect(0, 0, w, h);
        c.draw(b, new Rectangle2D.Double(0, 0, w, h));
        javax.imageio.ImageIO.write(im, "png", new File(name.replace(".emf", "_ref.png")));
    }
    public static void main(String[] a) throws Exception {
        ChartFactory.setChartTheme(StandardChartTheme.createLegacyTheme());
        org.jfree.chart.renderer.category.BarRenderer.setDefaultBarPainter(new org.jfree.chart.renderer.category.StandardBarPainter());
        org.jfree.chart.renderer.category.BarRenderer.setDefaultShadowsVisible(false);
        DefaultCategoryDataset d = new DefaultCategoryDataset();
        String[] s = {"North", "South", "East"}; String[] q = {"Q1", "Q2", "Q3", "Q4"};
        for (int i = 0; i < 3; ++i) for (int j = 0; j < 4; ++j) d.addValue(10 + (i * 7 + j * 13) % 25, s[i], q[j]);
        write("freehep_chart.emf", ChartFactory.createBarChart("Sales by region", "Quarter", "Units", d, PlotOrientation.VERTICAL, true, false, false), 500, 340);
    }
}
