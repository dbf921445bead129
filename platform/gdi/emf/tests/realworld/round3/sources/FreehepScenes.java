// Java2D drawing written as EMF through the FreeHEP driver (Debian's
// libfreehep-graphicsio-emf-java 2.4): freehep_shapes.emf and freehep_text.emf,
// and the same scenes drawn by Java2D itself as *_ref.png to compare with.
// Build and run, headless:
//   CP=$(ls /usr/share/java/freehep-*.jar | grep -v -- "-[0-9]" | tr '\n' ':')
//   javac -cp "$CP" FreehepScenes.java && java -Djava.awt.headless=true -cp "$CP:." FreehepScenes
import java.awt.*;
import java.awt.geom.*;
import java.awt.image.BufferedImage;
import java.io.*;
import org.freehep.graphicsio.emf.EMFGraphics2D;

public class FreehepScenes {
    interface Scene { void draw(Graphics2D g); }

    static void write(String name, int w, int h, Scene s) throws Exception {
        EMFGraphics2D g = new EMFGraphics2D(new File(name), new Dimension(w, h));
        g.setDeviceIndependent(true);
        g.startExport();
        s.draw(g);
        g.endExport();
        BufferedImage im = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
        Graphics2D b = im.createGraphics();
        b.setColor(Color.WHITE); b.fillRect(0, 0, w, h);
        s.draw(b);
        javax.imageio.ImageIO.write(im, "png", new File(name.replace(".emf", "_ref.png")));
    }

    public static void main(String[] a) throws Exception {
        write("freehep_shapes.emf", 500, 360, g -> {
            g.setColor(Color.WHITE); g.fillRect(0, 0, 500, 360);
            g.setColor(new Color(30, 60, 150));
            g.fill(new RoundRectangle2D.Double(20, 20, 140, 90, 30, 30));
            g.setColor(new Color(150, 30, 60));
            g.fill(new Arc2D.Double(180, 20, 120, 90, 30, 240, Arc2D.PIE));
            g.setColor(Color.BLACK);
            g.draw(new Arc2D.Double(320, 20, 120, 90, 30, 240, Arc2D.OPEN));
            g.setStroke(new BasicStroke(8f, BasicStroke.CAP_SQUARE, BasicStroke.JOIN_BEVEL));
            g.draw(new Arc2D.Double(320, 130, 120, 90, 0, 180, Arc2D.CHORD));
            // even-odd area with hole
            Area ar = new Area(new Ellipse2D.Double(20, 130, 140, 100));
            ar.subtract(new Area(new Rectangle2D.Double(60, 160, 60, 40)));
            g.setColor(new Color(0, 140, 120)); g.fill(ar);
            // clip to a circle, draw stripes
            Shape old = g.getClip();
            g.setClip(new Ellipse2D.Double(180, 130, 120, 120));
            for (int i = 0; i < 8; ++i) { g.setColor(i % 2 == 0 ? Color.RED : Color.BLUE); g.fillRect(180 + i * 15, 130, 15, 120); }
            g.setClip(old);
            // intersect clip with a rectangle under a transform
            AffineTransform t = g.getTransform();
            g.translate(100, 300); g.rotate(Math.toRadians(20)); g.scale(1.5, 0.8);
            g.clip(new Rectangle(-40, -30, 80, 60));
            g.setColor(new Color(255, 200, 0)); g.fillOval(-60, -45, 120, 90);
            g.setTransform(t); g.setClip(old);
            // image with transform
            BufferedImage im = new BufferedImage(16, 12, BufferedImage.TYPE_INT_RGB);
            for (int y = 0; y < 12; ++y) for (int x = 0; x < 16; ++x) im.setRGB(x, y, ((x ^ y) & 1) == 1 ? 0xFF0000 : (x * 16) << 8 | y * 20);
            g.drawImage(im, 330, 240, 96, 72, null);
            AffineTransform it = new AffineTransform(); it.translate(240, 280); it.rotate(0.4); it.scale(3, 3);
            g.drawImage(im, it, null);
            // translucent image
            BufferedImage ia = new BufferedImage(8, 8, BufferedImage.TYPE_INT_ARGB);
            for (int y = 0; y < 8; ++y) for (int x = 0; x < 8; ++x) ia.setRGB(x, y, (x * 32) << 24 | 0x0000FF);
            g.drawImage(ia, 440, 130, 48, 48, null);
            // dashed wide line, quadratic curve
            g.setColor(Color.MAGENTA);
            g.setStroke(new BasicStroke(4f, BasicStroke.CAP_BUTT, BasicStroke.JOIN_MITER, 10f, new float[]{12f, 6f, 2f, 6f}, 0f));
            g.draw(new QuadCurve2D.Double(20, 250, 90, 200, 160, 250));
            g.setStroke(new BasicStroke(1f));
            g.setColor(Color.BLACK);
            g.draw(new Line2D.Double(0.5, 355.5, 499.5, 355.5));
        });
        write("freehep_text.emf", 500, 300, g -> {
            g.setColor(Color.WHITE); g.fillRect(0, 0, 500, 300);
            String[] fams = {"Serif", "SansSerif", "Monospaced", "Dialog", "DialogInput", "Liberation Serif", "DejaVu Sans"};
            int y = 24;
            for (int i = 0; i < fams.length; ++i) {
                g.setFont(new Font(fams[i], i % 3, 14 + i * 2));
                g.setColor(new Color(30 * i, 0, 180 - 20 * i));
                g.drawString(fams[i] + ": The quick brown fox", 10, y);
                y += 20 + i * 2;
            }
            AffineTransform t = g.getTransform();
            g.translate(400, 250); g.rotate(-Math.PI / 6);
            g.setFont(new Font("SansSerif", Font.BOLD, 20)); g.setColor(new Color(0, 120, 0));
            g.drawString("rotated", 0, 0);
            g.setTransform(t);
            g.setFont(new Font("SansSerif", Font.PLAIN, 16).deriveFont(AffineTransform.getScaleInstance(2.0, 1.0)));
            g.setColor(Color.BLACK);
            g.drawString("wide", 20, 280);
            g.setFont(new Font("Serif", Font.PLAIN, 16));
            g.drawString("Ελληνικά Кириллица", 160, 280);
        });
    }
}
