import com.velcora.core.ZEL_CtlRange;
import com.velcora.util.QRT_JNIWrapper;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.Arrays;

// Renders an EMF through the JNI entry and compares the packed DIB with the
// bitmap the native path wrote (a BMP file: 14-byte file header, then the
// same packed DIB), then a large one the same way while other threads make
// garbage, so the collector runs while the array is drawn into. Exit status
// 0 when every check holds.
//   java PixmeldJniCheck LIBPIXMELD EMF NATIVE.bmp LARGE.emf LARGE.bmp
public class PixmeldJniCheck {
    static int failures = 0;

    static void check(boolean ok, String what) {
        if (!ok) {
            System.err.println("FAILED: " + what);
            failures++;
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        byte[] emf = Files.readAllBytes(Paths.get(args[1]));
        byte[] bmp = Files.readAllBytes(Paths.get(args[2]));
        byte[] nativeDib = Arrays.copyOfRange(bmp, 14, bmp.length);

        // The native side rendered --src -10,10,170,115 --dst 3,2,43,32
        // --page 20,10,180,120 --bg 0x00C08040; the fractions here must
        // truncate toward zero onto exactly those values.
        ZEL_CtlRange source = new ZEL_CtlRange(-10.9, 10.9, 170.7, 115.99);
        ZEL_CtlRange destination = new ZEL_CtlRange(3.9, 2.1, 43.5, 32.9);
        ZEL_CtlRange page = new ZEL_CtlRange(20, 10, 180, 120);
        byte[] dib = QRT_JNIWrapper.render(new RenderParams(source, destination, page, 0x00C08040), emf);
        check(dib != null, "render returned an array");
        if (dib != null) {
            int width = 40, height = 30;
            check(dib.length == 40 + ((width * 24 + 31) / 32 * 4) * height,
                  "array length " + dib.length + " is 40 + row bytes x height");
            check(Arrays.equals(dib, nativeDib), "packed DIB equals the native path's bytes");
        }

        ZEL_CtlRange empty = new ZEL_CtlRange(5, 5, 5, 40);
        check(QRT_JNIWrapper.render(new RenderParams(source, empty, page, 0), emf) == null,
              "zero-width destination gives null");
        check(QRT_JNIWrapper.render(new RenderParams(source, destination, page, 0), new byte[] {1, 2, 3}) == null,
              "bytes that are no metafile give null");
        // The native side rendered --src 0,0,639,479 --dst 0,0,2556,1916
        // --page 0,0,639,479 --bg 0x00FFFFFF.
        byte[] large = Files.readAllBytes(Paths.get(args[3]));
        byte[] largeBmp = Files.readAllBytes(Paths.get(args[4]));
        Thread churn = new Thread(() -> {
            byte[][] keep = new byte[64][];
            for (int i = 0; !Thread.currentThread().isInterrupted(); i++)
                keep[i & 63] = new byte[64 << 10];
        });
        churn.setDaemon(true);
        churn.start();
        ZEL_CtlRange frame = new ZEL_CtlRange(0, 0, 639, 479);
        byte[] largeDib = QRT_JNIWrapper.render(
            new RenderParams(frame, new ZEL_CtlRange(0, 0, 2556, 1916), frame, 0x00FFFFFF), large);
        churn.interrupt();
        check(largeDib != null && Arrays.equals(largeDib, Arrays.copyOfRange(largeBmp, 14, largeBmp.length)),
              "a large picture drawn while the collector runs equals the native path's bytes");
        System.exit(failures == 0 ? 0 : 1);
    }
}
