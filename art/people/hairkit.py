"""Shapes the hair styles are built from: tapered locks along curves, bands
of shine round the head, soft clouds. hair.py uses them.
"""
import math, random
R = random.Random(7)
def f(v): return ('%.1f' % v).rstrip('0').rstrip('.') if abs(v-round(v))>0.05 else str(int(round(v)))
def bez(p, t):
    (x0,y0),(x1,y1),(x2,y2),(x3,y3) = p; u=1-t
    return (u**3*x0+3*u*u*t*x1+3*u*t*t*x2+t**3*x3, u**3*y0+3*u*u*t*y1+3*u*t*t*y2+t**3*y3)
def rib(p, w, root=0.0, n=10, shape='tip'):
    """a tapered ribbon along the cubic p: width w, root the width kept at the start
    (as a fraction), 'tip' tapers to the end, 'lens' tapers both ways"""
    L=[];Rr=[]
    for i in range(n+1):
        t=i/n; x,y=bez(p,t); x2,y2=bez(p,min(1,t+0.01)); x1,y1=bez(p,max(0,t-0.01))
        dx,dy=x2-x1,y2-y1; d=math.hypot(dx,dy) or 1; nx,ny=-dy/d,dx/d
        if shape=='tip': k=(1-t)**0.75
        else: k=math.sin(math.pi*t)**0.8
        hw=w*k/2
        L.append((x+nx*hw,y+ny*hw)); Rr.append((x-nx*hw,y-ny*hw))
    pts=L+Rr[::-1]
    return 'M'+' '.join(f(x)+' '+f(y) for x,y in pts)+'Z'
def P(*a): return [(a[i],a[i+1]) for i in range(0,8,2)]
def paths(d, **at):
    a=' '.join(f'{k.replace("_","-")}="{v}"' for k,v in at.items())
    return f'<path d="{d}" {a}/>'
def dark(ps, op=0.22): return paths(' '.join(ps), fill='#000000', opacity=op)
def lite(ps, op=0.3): return paths(' '.join(ps), fill='#ffffff', opacity=op)
def wisp(ps): return paths(' '.join(ps), fill='${ol}')
def ring(cx, cy, rx, ry, a0, a1, lens, w, op, jitter=0.0, tilt=0.0):
    """a band of lens-shaped strokes across an arc of an ellipse, each lying
    along the hair's flow (outward from the centre), as the shine on a round"""
    out=[]; m=len(lens)
    for i,l in enumerate(lens):
        a=math.radians(a0+(a1-a0)*(i+0.5)/m+tilt)
        x,y=cx+rx*math.cos(a),cy+ry*math.sin(a)
        dx,dy=math.cos(a)*rx,math.sin(a)*ry; d=math.hypot(dx,dy); dx/=d; dy/=d
        o=R.uniform(-jitter,jitter)
        p=[(x-dx*l*(0.5+o),y-dy*l*(0.5+o)),(x-dx*l*0.2,y-dy*l*0.2+0.5),(x+dx*l*0.2,y+dy*l*0.2+0.5),(x+dx*l*(0.5-o),y+dy*l*(0.5-o))]
        out.append(rib(p,w,shape='lens'))
    return out
def cloud(cx, cy, rx, ry, n, bump, a0=0, a1=360, seed=1):
    r=random.Random(seed); pts=[]
    for i in range(n+1):
        a=math.radians(a0+(a1-a0)*i/n); pts.append((cx+rx*math.cos(a),cy+ry*math.sin(a),a))
    d='M'+f(pts[0][0])+' '+f(pts[0][1])
    for i in range(n):
        x0,y0,_=pts[i]; x1,y1,_=pts[i+1]; am=(pts[i][2]+pts[i+1][2])/2; b=bump*r.uniform(0.7,1.3)
        mx,my=(x0+x1)/2+math.cos(am)*b*2.2,(y0+y1)/2+math.sin(am)*b*2.2
        d+=f' Q{f(mx)} {f(my)} {f(x1)} {f(y1)}'
    return d+' Z'
