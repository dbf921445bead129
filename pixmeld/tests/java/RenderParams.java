import com.velcora.core.ZEL_CtlRange;

// The parameter object the renderer reads through its four getters.
public class RenderParams {
    private final ZEL_CtlRange source, destination, page;
    private final int background;

    public RenderParams(ZEL_CtlRange source, ZEL_CtlRange destination, ZEL_CtlRange page,
                        int background) {
        this.source = source;
        this.destination = destination;
        this.page = page;
        this.background = background;
    }

    public ZEL_CtlRange getSource() { return source; }
    public ZEL_CtlRange getDestination() { return destination; }
    public int getBackground() { return background; }
    public ZEL_CtlRange getPageSize() { return page; }
}
