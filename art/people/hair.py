"""The ten hair styles of the brand's models, behind and in front of the head.
Prints hair.svg: after changing a style, write its output over it
(python3 hair.py > hair.svg). The bake reads only hair.svg.
"""
from hairkit import *
def tips(pts, depth, sway=0):
    """an edge through pts, a lock ending in a soft point below each gap"""
    d=''
    for (x0,y0),(x1,y1) in zip(pts, pts[1:]):
        gx=x1-x0; tx,ty=(x0+x1)/2+sway,max(y0,y1)+depth
        d+=f' C{f(x0+gx*0.05)} {f(y0+depth*0.45)} {f(tx-gx*0.12)} {f(ty-depth*0.25)} {f(tx)} {f(ty)} C{f(tx+gx*0.1)} {f(ty-depth*0.45)} {f(x1-gx*0.08)} {f(y1+depth*0.35)} {f(x1)} {f(y1)}'
    return d
OUT=[]
CN=[0]
def C(d, *parts):
    CN[0]+=1; cid=f'hx-c{CN[0]}'
    OUT.append(f'    <clipPath id="{cid}"><path d="{d}"/></clipPath>')
    return f'<g clip-path="url(#{cid})">' + ''.join(p for p in parts if p) + '</g>'
def g(id, *parts): OUT.append(f'    <g id="{id}">\n' + '\n'.join('      '+p for p in parts if p) + '\n    </g>')
def base(d, sw=3.5): return f'<path d="{d}" fill="${{hc}}" stroke="${{ol}}" stroke-width="{sw}" stroke-linejoin="round"/>'
def vol(d, grad='hx-vol'): return f'<path d="{d}" fill="url(#{grad})"/>'
def clip(id, d, *parts):
    OUT.append(f'    <clipPath id="{id}"><path d="{d}"/></clipPath>')
    return f'<g clip-path="url(#{id})">' + ''.join(parts) + '</g>'
def inner(d, op=0.32): return f'<path d="{d}" fill="#000000" opacity="{op}" filter="url(#hx-soft)"/>'
# strands that flow down a side from the crown: mirrored pairs
def side(curves, w, op, col='dark'):
    ps=[]
    for c in curves:
        ps.append(rib(P(*c), w)); ps.append(rib(P(*[(-v if i%2==0 else v) for i,v in enumerate(c)]), w))
    return (dark if col=='dark' else lite)(ps, op)
def crownshine(cx=0, cy=-214, rx=36, ry=40, a0=200, a1=300, n=9, l=14, w=3.2, op=0.34, under=True):
    """one band of shine round the head: strand-edged, the strands running
    across it, thinning out to points at both ends"""
    m=n*3; up=[]; dn=[]; rr=random.Random(n*31+int(a0))
    for i in range(m+1):
        t=i/m; a=math.radians(a0+(a1-a0)*t); c,sn=math.cos(a),math.sin(a)
        h=l*0.5*math.sin(math.pi*t)**0.6
        z=(rr.uniform(0.3,0.75) if i%2 else 0.0)*h if 0<i<m else 0
        zz=(0.0 if i%2 else rr.uniform(0.25,0.65))*h if 0<i<m else 0
        ro=1+(h-z)/ry; ri=1-(h-zz)/ry
        up.append((cx+rx*ro*c, cy+ry*ro*sn)); dn.append((cx+rx*ri*c, cy+ry*ri*sn))
    pts=up+dn[::-1]
    band=lite(['M'+' '.join(f(x)+' '+f(y) for x,y in pts)+'Z'], op)
    if not under: return band
    # a darker band just below it, so the shine reads on light hair too
    k=1-l*0.9/ry; sh=[(cx+(x-cx)*k, cy+(y-cy)*k) for x,y in pts]
    return dark(['M'+' '.join(f(x)+' '+f(y) for x,y in sh)+'Z'], 0.07) + band

# ---- afro: a soft cloud, coils at its edge
AF = cloud(0,-226,85,75,44,3.6,seed=3)
afcoils=[]
import random as _r
rr=_r.Random(5)
for i in range(110):
    a=math.radians(rr.uniform(0,360)); k=rr.uniform(0.6,0.97)
    x,y=84*k*math.cos(a),-226+74*k*math.sin(a)
    if abs(x)<40 and -255<y<-150: continue
    r=rr.uniform(1.6,3.2); s=rr.uniform(0,6.28)
    afcoils.append(f'M{f(x+r*math.cos(s))} {f(y+r*math.sin(s))} A{f(r)} {f(r)} 0 1 1 {f(x+r*math.cos(s+4))} {f(y+r*math.sin(s+4))}')
afshine=[]
for i in range(26):
    a=math.radians(rr.uniform(198,262)); k=rr.uniform(0.62,0.9)
    x,y=84*k*math.cos(a),-226+74*k*math.sin(a); r=rr.uniform(2.2,3.6); s0=rr.uniform(3.4,4.4)
    afshine.append(f'M{f(x+r*math.cos(s0))} {f(y+r*math.sin(s0))} A{f(r)} {f(r)} 0 0 1 {f(x+r*math.cos(s0+2.2))} {f(y+r*math.sin(s0+2.2))}')
g('hb-afro',
  base(AF),
  clip('hx-afro', AF, vol(AF,'hx-cloud'), inner('M-44 -250 C-46 -200 -40 -160 -30 -140 L30 -140 C40 -160 46 -200 44 -250 Z', 0.3)),
  f'<path d="{" ".join(afcoils)}" fill="none" stroke="#000000" stroke-width="1.5" stroke-linecap="round" opacity="0.18"/>',
  f'<path d="{" ".join(afshine)}" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round" opacity="0.05"/>')
AFH='M-34 -212 C-36 -240 -20 -256 0 -256 C20 -256 36 -240 34 -212 ' + 'C31 -222 27 -228 22 -229 C20 -234 14 -236 10 -234 C6 -239 -2 -239 -6 -235 C-12 -238 -18 -235 -21 -230 C-27 -229 -31 -223 -34 -212 Z'
g('hf-afro', base(AFH,2.5), vol(AFH),
  f'<path d="M-22 -236 a3 3 0 1 1 5 2 M-6 -244 a3 3 0 1 1 5 2 M12 -240 a3 3 0 1 1 5 2 M24 -226 a3 3 0 1 1 4 2" fill="none" stroke="#000000" stroke-width="1.6" stroke-linecap="round" opacity="0.3"/>',
  '<path d="M-26 -230 a3 3 0 0 1 5 -2 M-14 -244 a3 3 0 0 1 5 -2 M-2 -249 a3 3 0 0 1 5 -2 M-20 -240 a2.5 2.5 0 0 1 4 -1" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round" opacity="0.05"/>')

# ---- straight: a centre parting, long sleek curtains ending in tapered locks
ST='M-38 -214 C-44 -250 -22 -266 0 -266 C22 -266 44 -250 38 -214 C44 -170 50 -120 58 -74' + tips([(58,-74),(48,-70),(38,-72),(28,-70),(20,-78)],9,-1) + ' L24 -150 L-24 -150 L-20 -78' + tips([(-20,-78),(-28,-70),(-38,-72),(-48,-70),(-58,-74)],9,1) + ' C-50 -120 -44 -170 -38 -214 Z'
g('hb-straight', base(ST),
  C(ST, vol(ST), inner('M-32 -230 C-36 -180 -34 -130 -26 -60 L26 -60 C34 -130 36 -180 32 -230 Z',0.34),
  side([(-42,-200,-44,-160,-46,-120,-50,-74),(-50,-180,-52,-140,-54,-110,-56,-72),(-36,-160,-38,-130,-36,-100,-34,-70)],2.6,0.24),
  side([(-46,-170,-48,-140,-50,-120,-52,-96)],3.5,0.22,'lite')),
  wisp([rib(P(-56,-108,-60,-98,-62,-90,-66,-82),1.2), rib(P(54,-104,58,-94,60,-88,63,-80),1.1)]))
STF_L='M-2 -264 C-24 -264 -40 -246 -38 -214 C-40 -190 -42 -170 -46 -150 C-36 -168 -32 -194 -29 -220 C-24 -240 -12 -250 -2 -254 Z'
STF_R='M-2 -264 C22 -264 40 -246 38 -214 C40 -190 42 -170 46 -150 C36 -168 32 -194 29 -220 C24 -240 12 -250 -2 -254 Z'
g('hf-straight', base(STF_L,2.8), base(STF_R,2.8), vol(STF_L), vol(STF_R),
  dark([rib(P(-4,-258,-18,-254,-30,-238,-34,-200),2.4), rib(P(0,-258,16,-254,28,-240,32,-204),2.4), rib(P(-10,-256,-26,-246,-34,-224,-40,-170),1.8), rib(P(6,-256,22,-248,32,-226,38,-176),1.8)],0.22),
  C(STF_L+' '+STF_R, crownshine(0,-214,34,44,208,262,6,16,3.2,0.38)), C(STF_L+' '+STF_R, crownshine(0,-214,34,44,280,318,4,14,2.6,0.3)),
)

# ---- bob: sleek and blunt at the jaw, a heavy fringe
BB='M-42 -210 C-46 -250 -24 -266 0 -266 C24 -266 46 -250 42 -210 C44 -186 46 -166 51 -150' + tips([(51,-150),(44,-148),(37,-148),(29,-150),(20,-152)],3,-1) + ' L-20 -152' + tips([(-20,-152),(-29,-150),(-37,-148),(-44,-148),(-51,-150)],3,1) + ' C-46 -166 -44 -186 -42 -210 Z'
g('hb-bob', base(BB), C(BB, vol(BB), inner('M-34 -226 C-36 -190 -32 -160 -26 -140 L26 -140 C32 -160 36 -190 34 -226 Z',0.38),
  side([(-44,-206,-46,-186,-46,-168,-46,-150),(-38,-190,-40,-176,-40,-162,-36,-150)],2.4,0.28),
  side([(-46,-196,-48,-182,-49,-170,-50,-158)],3,0.2,'lite')))
BF='M-36 -208 C-42 -246 -20 -262 2 -262 C24 -262 42 -246 36 -208' + tips([(36,-208),(27,-217),(17,-220),(7,-221),(-3,-221),(-13,-220),(-23,-218),(-36,-208)],4,0) + ' Z'
g('hf-bob', base(BF,3), vol(BF),
  dark([rib(P(-20,-254,-24,-244,-24,-232,-24,-220),2.2), rib(P(-6,-258,-8,-246,-8,-234,-8,-222),2.2), rib(P(8,-258,8,-246,10,-234,12,-222),2.2), rib(P(22,-252,24,-242,24,-232,26,-218),2.2)],0.26),
  C(BF, crownshine(2,-216,34,40,212,262,7,12,3,0.38)), C(BF, crownshine(2,-216,34,40,282,316,4,10,2.6,0.3)))

# ---- braids: a cap of hair and long box braids, each a chain of rounded plaits
def braid(c, n, w):
    """the plaits of one braid: each a rounded lock lying slantwise across
    the braid, left and right in turn, narrowing toward the end"""
    ol=[]; lit=[]
    for i in range(n):
        t=(i+0.3)/n; x,y=bez(c,t); x2,y2=bez(c,min(1,t+0.01)); dx,dy=x2-x,y2-y; d=math.hypot(dx,dy); dx/=d; dy/=d
        nx,ny=-dy,dx; hw=w*(1-0.25*t)/2; seg=bez(c,(i+1.3)/n); sl=math.hypot(seg[0]-x,seg[1]-y)
        k=1 if i%2 else -1
        x0,y0=x+nx*hw*k,y+ny*hw*k; x1,y1=x-nx*hw*0.15*k+dx*sl*0.95,y-ny*hw*0.15*k+dy*sl*0.95
        cx,cy=x+nx*hw*0.2*k+dx*sl*0.95,y+ny*hw*0.2*k+dy*sl*0.95
        ol.append(f'M{f(x0)} {f(y0)} Q{f(cx)} {f(cy)} {f(x1)} {f(y1)}')
        lx,ly=x+nx*hw*0.35*k+dx*sl*0.2,y+ny*hw*0.35*k+dy*sl*0.2
        lit.append(rib([(lx-nx*hw*0.25*k,ly-ny*hw*0.25*k),(lx,ly),(lx+dx*sl*0.2,ly+dy*sl*0.2),(lx+dx*sl*0.45-nx*hw*0.3*k,ly+dy*sl*0.45-ny*hw*0.3*k)],1.8,shape='lens'))
    return ol, lit
BRC=[P(-40,-204,-48,-150,-50,-100,-56,-44), P(-30,-198,-36,-150,-36,-100,-40,-34), P(-50,-206,-58,-160,-64,-110,-72,-64)]
BRC+= [[(-x,y) for x,y in c] for c in BRC]
bo=[]; bl=[]; ends=[]
for c in BRC:
    o,l=braid(c,17,12.5); bo+=o; bl+=l; ends.append(c[3])
g('hb-braids',
  '<path d="M-36 -216 C-42 -252 -20 -266 0 -266 C20 -266 42 -252 36 -216 L40 -150 L-40 -150 Z" fill="${hc}" stroke="${ol}" stroke-width="3"/>',
  ''.join(f'<path d="M{f(c[0][0])} {f(c[0][1])} C{f(c[1][0])} {f(c[1][1])} {f(c[2][0])} {f(c[2][1])} {f(c[3][0])} {f(c[3][1])}" fill="none" stroke="${{ol}}" stroke-width="13" stroke-linecap="round"/>' for c in BRC),
  ''.join(f'<path d="M{f(c[0][0])} {f(c[0][1])} C{f(c[1][0])} {f(c[1][1])} {f(c[2][0])} {f(c[2][1])} {f(c[3][0])} {f(c[3][1])}" fill="none" stroke="${{hc}}" stroke-width="9" stroke-linecap="round"/>' for c in BRC),
  ''.join(f'<path d="M{f(c[0][0]+2.5)} {f(c[0][1])} C{f(c[1][0]+2.5)} {f(c[1][1])} {f(c[2][0]+2.5)} {f(c[2][1])} {f(c[3][0]+2)} {f(c[3][1])}" fill="none" stroke="#000000" stroke-width="4" stroke-linecap="round" opacity="0.25"/>' for c in BRC),
  f'<path d="{" ".join(bo)}" fill="none" stroke="${{ol}}" stroke-width="1.4" stroke-linecap="round" opacity="0.75"/>',
  lite(bl, 0.15),
  '<g fill="#f0c040" stroke="${ol}" stroke-width="1.5">' + ''.join(f'<rect x="{f(x-4.5)}" y="{f(y-1)}" width="9" height="8" rx="3"/>' for x,y in ends) + '</g>',
  wisp([rib(P(x,y+7,x+0.5,y+10,x-1,y+13,x-2,y+16),2) for x,y in ends]+[rib(P(x+2,y+7,x+3,y+10,x+3,y+13,x+4,y+15),1.6) for x,y in ends]))
BRF='M-33 -212 C-36 -244 -18 -258 0 -258 C18 -258 36 -244 33 -212 C26 -226 14 -232 0 -232 C-14 -232 -26 -226 -33 -212 Z'
g('hf-braids', base(BRF,2.5), vol(BRF),
  '<path d="M-24 -229 C-24 -240 -16 -252 -8 -256 M-8 -233 C-8 -244 -4 -252 -2 -258 M8 -233 C8 -244 4 -252 2 -258 M24 -229 C24 -240 16 -252 8 -256" fill="none" stroke="${ol}" stroke-width="1.6" stroke-linecap="round" opacity="0.55"/>',
  C(BRF, dark([rib(P(-16,-231,-16,-242,-12,-250,-6,-255),2.4), rib(P(0,-232,0,-244,0,-252,0,-257),2.4), rib(P(16,-231,16,-242,12,-250,6,-255),2.4)],0.2),
    crownshine(0,-222,30,32,212,320,9,8,2.4,0.3)),
  wisp([rib(P(-31,-214,-34,-210,-33,-206,-30,-206),1.2), rib(P(-27,-222,-31,-219,-31,-214,-28,-213),1.1), rib(P(31,-214,34,-210,33,-206,30,-206),1.2), rib(P(27,-222,31,-219,31,-214,28,-213),1.1)]))

# ---- wavy: shoulder-length S waves, locks turning in at the ends
WV='M-40 -212 C-46 -252 -22 -266 0 -266 C24 -266 46 -252 40 -212 C50 -190 44 -170 54 -150 C62 -134 52 -118 60 -102' + tips([(60,-102),(50,-98),(40,-102),(30,-110)],7,2) + ' C27 -118 26 -126 26 -126 L24 -150 L-24 -150 L-26 -126 C-26 -126 -27 -118 -30 -110' + tips([(-30,-110),(-40,-102),(-50,-98),(-60,-102)],7,-2) + ' C-52 -118 -62 -134 -54 -150 C-44 -170 -50 -190 -40 -212 Z'
WAV=[(-44,-204,-52,-184,-40,-168,-48,-148),(-48,-148,-56,-132,-46,-120,-52,-104)]
WAV2=[(-36,-190,-44,-172,-32,-160,-38,-140),(-38,-140,-44,-128,-36,-118,-40,-104)]
g('hb-wavy', base(WV), C(WV, vol(WV), inner('M-34 -226 C-38 -190 -34 -150 -28 -100 L28 -100 C34 -150 38 -190 34 -226 Z',0.34),
  side(WAV+WAV2,2.8,0.32), side([(-50,-188,-56,-176,-50,-166,-52,-156),(-56,-136,-60,-126,-56,-118,-58,-112)],3.4,0.24,'lite')),
  wisp([rib(P(-58,-134,-63,-128,-64,-120,-63,-114),1.1), rib(P(54,-158,60,-152,61,-146,60,-140),1.1)]))
WVF='M-34 -206 C-42 -244 -16 -262 8 -260 C30 -258 44 -240 36 -206 C30 -222 24 -230 16 -230 C4 -228 -8 -232 -16 -240 C-20 -226 -26 -214 -34 -206 Z'
g('hf-wavy', base(WVF,3), vol(WVF),
  dark([rib(P(8,-254,-6,-250,-14,-244,-16,-236),2.2), rib(P(12,-254,24,-248,30,-236,34,-214),2.2), rib(P(-4,-256,-20,-250,-28,-236,-32,-212),2)],0.26),
  C(WVF, crownshine(6,-216,32,40,214,262,6,13,3,0.38)), C(WVF, crownshine(6,-216,32,40,282,312,4,11,2.6,0.3)),
  wisp([rib(P(-16,-240,-22,-236,-26,-228,-25,-220),1.5)]))

# ---- bun: pulled back smooth into a wound knot, curling tendrils by the ears
BUN='M-22 -262 C-34 -292 -8 -312 10 -306 C34 -302 40 -274 24 -262 Z'
HD='M-36 -214 C-40 -250 -20 -264 0 -264 C20 -264 40 -250 36 -214 Z'
g('hb-bun', base(BUN), vol(BUN,'hx-cloud'),
  C(BUN,
    dark([rib(P(-18,-266,-26,-286,-8,-304,10,-300),3), rib(P(-4,-270,-14,-284,-2,-298,14,-296),2.6), rib(P(8,-272,0,-280,4,-292,16,-290),2.4), rib(P(22,-266,30,-276,28,-292,18,-300),2.6)],0.3),
    lite([rib(P(-16,-280,-16,-292,-6,-302,6,-302),3.6), rib(P(-6,-282,-8,-290,-2,-296,6,-296),2.2), rib(P(20,-282,22,-288,22,-292,20,-296),2)],0.32)),
  wisp([rib(P(26,-270,32,-272,36,-268,38,-262),1.1)]),
  base(HD), vol(HD),
  '<path d="M-20 -264 C-8 -270 10 -270 22 -264" fill="none" stroke="${ol}" stroke-width="7" stroke-linecap="round"/>',
  '<path d="M-20 -264 C-8 -270 10 -270 22 -264" fill="none" stroke="${c2}" stroke-width="4" stroke-linecap="round"/>')
BF2='M-33 -212 C-36 -246 -18 -260 0 -260 C18 -260 36 -246 33 -212 C26 -228 12 -236 0 -236 C-12 -236 -26 -228 -33 -212 Z'
g('hf-bun', base(BF2,2.5), vol(BF2),
  dark([rib(P(-30,-218,-28,-236,-16,-252,0,-258),1.8), rib(P(-18,-236,-14,-248,-6,-256,4,-259),1.8), rib(P(30,-218,28,-236,18,-252,6,-259),1.8), rib(P(16,-236,14,-248,8,-256,2,-259),1.6)],0.24),
  base(' '.join([rib(P(-33,-216,-44,-206,-40,-192,-36,-188),4.5), rib(P(-37,-190,-42,-184,-40,-176,-35,-172),3), rib(P(33,-216,44,-206,40,-192,36,-188),4.5), rib(P(37,-190,42,-184,40,-176,35,-172),3)]),1.4),
  C(BF2, crownshine(0,-222,30,32,212,300,8,9,2.6,0.34)))

# ---- pixie: cropped close, short layered tips swept over the brow
PX='M-36 -212 C-40 -248 -20 -262 0 -262 C20 -262 40 -248 36 -212 C37 -202 36 -192 34 -186' + tips([(34,-186),(26,-186),(18,-184)],4,-1) + ' L-18 -184' + tips([(-18,-184),(-26,-186),(-34,-186)],4,1) + ' C-36 -192 -37 -202 -36 -212 Z'
g('hb-pixie', base(PX,3), vol(PX),
  side([(-36,-222,-38,-210,-36,-198,-34,-188)],2,0.28))
PXF='M-34 -212 C-38 -246 -18 -262 2 -262 C22 -262 38 -248 34 -214' + tips([(34,-214),(27,-226),(19,-231),(10,-230),(0,-229),(-8,-232),(-17,-230),(-26,-224),(-34,-212)],3,3) + ' Z'
g('hf-pixie', base(PXF,2.5), vol(PXF),
  dark([rib(P(-22,-250,-20,-242,-16,-236,-10,-232),2), rib(P(-6,-256,-2,-246,2,-238,6,-232),2), rib(P(10,-256,14,-248,18,-240,22,-232),2), rib(P(24,-248,28,-240,30,-232,32,-224),1.8)],0.28),
  C(PXF, crownshine(2,-216,33,40,214,268,6,11,3,0.34)), C(PXF, crownshine(2,-216,33,40,284,310,3,9,3,0.28)),

  '<g fill="#e8e8f0" stroke="${ol}" stroke-width="1.2"><circle cx="-34" cy="-182" r="3.5"/><circle cx="34" cy="-182" r="3.5"/></g>')

# ---- longwave: long, a deep side parting, loose waves past the shoulders, a flower
LW='M-40 -212 C-46 -254 -20 -268 4 -266 C30 -264 46 -246 40 -210 C44 -180 40 -160 50 -130 C60 -100 48 -70 62 -34' + tips([(62,-34),(52,-32),(42,-40),(32,-56)],7,2) + ' C30 -66 30 -80 30 -80 L26 -150 L-26 -150 C-34 -160 -44 -176 -40 -212 Z'
g('hb-longwave', base(LW), C(LW, vol(LW), inner('M-34 -226 C-38 -190 -34 -160 -28 -150 L28 -150 C34 -120 34 -80 34 -40 L50 -40 C48 -100 40 -170 34 -226 Z',0.3),
  dark([rib(P(44,-196,40,-160,52,-120,46,-80),2.8), rib(P(46,-120,42,-94,50,-70,54,-40),2.4), rib(P(38,-170,34,-140,42,-110,38,-76),2.2)],0.26),
  lite([rib(P(48,-150,52,-130,54,-110,50,-86),3.6), rib(P(52,-76,56,-64,56,-54,58,-42),2.6)],0.26)),
  wisp([rib(P(58,-96,63,-88,64,-80,63,-72),1.1), rib(P(-42,-204,-46,-198,-47,-192,-46,-186),1.1)]))
LWF='M-36 -206 C-44 -246 -10 -268 16 -260 C34 -254 44 -236 38 -210 C40 -190 46 -170 42 -150 C34 -170 32 -196 26 -214 C14 -226 -12 -232 -36 -206 Z'
g('hf-longwave', base(LWF,3), vol(LWF),
  dark([rib(P(14,-258,0,-256,-20,-244,-32,-214),2.2), rib(P(18,-258,4,-248,-12,-236,-24,-224),2), rib(P(20,-256,32,-248,36,-226,40,-170),2.2)],0.26),
  C(LWF, crownshine(10,-214,34,42,220,268,6,14,3,0.36)), C(LWF, crownshine(10,-214,34,42,284,316,4,11,2.6,0.28)),

  '<g transform="translate(-30 -236)"><path d="M0 -9 C5 -9 6 -4 3 -2 C8 -3 10 3 5 5 C7 10 1 12 -1 7 C-4 11 -9 7 -6 3 C-11 2 -10 -4 -4 -3 C-6 -7 -3 -10 0 -9 Z" fill="${c2}" stroke="${ol}" stroke-width="1.5"/><circle r="2.5" fill="#ffd34d"/></g>')

# ---- ponytail: drawn up to a high tie, a long swinging tail of locks
PT='M14 -258 C50 -272 82 -242 78 -192 C76 -160 86 -132 98 -108 C90 -106 86 -112 84 -116 C82 -108 76 -106 70 -110 C72 -118 66 -124 62 -134 C56 -150 56 -168 56 -184 C54 -212 40 -236 14 -240 Z'
HP='M-35 -212 C-38 -248 -18 -262 2 -262 C22 -262 38 -248 35 -212 Z'
g('hb-ponytail', base(PT), C(PT, vol(PT), inner('M40 -240 C60 -200 62 -150 76 -110 L56 -110 C50 -160 48 -200 30 -240 Z',0.28),
  dark([rib(P(22,-252,54,-256,70,-224,68,-190),2.6), rib(P(30,-250,62,-240,66,-190,72,-150),2.4), rib(P(40,-232,60,-210,62,-170,70,-130),2.2)],0.26),
  lite([rib(P(40,-258,60,-254,72,-236,74,-210),3.6), rib(P(72,-200,72,-180,76,-160,80,-140),2.8)],0.3)),
  wisp([rib(P(88,-128,94,-122,98,-114,100,-106),1.2), rib(P(62,-138,60,-130,60,-124,62,-116),1.1)]),
  base(HP,3), vol(HP),
  '<path d="M12 -262 C20 -269 29 -266 31 -258 C25 -253 18 -253 12 -256 Z" fill="${c2}" stroke="${ol}" stroke-width="2"/>',
  '<path d="M16 -262 C20 -265 25 -264 27 -261" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity="0.5"/>')
PTF='M-33 -212 C-36 -246 -16 -260 2 -260 C20 -260 36 -246 33 -212 C28 -230 16 -240 2 -240 C-14 -240 -28 -230 -33 -212 Z'
g('hf-ponytail', base(PTF,2.5), vol(PTF),
  dark([rib(P(-30,-218,-28,-236,-10,-252,12,-258),1.8), rib(P(-16,-240,-8,-250,2,-256,14,-258),1.6), rib(P(30,-218,30,-236,24,-250,16,-258),1.8)],0.24),
  C(PTF, crownshine(0,-222,30,32,212,300,8,9,2.6,0.34)),
  wisp([rib(P(-30,-224,-36,-222,-40,-214,-38,-206),1.3)]))

# ---- curls: a short crop of tight round curls piled over the crown
def curls(spots, r0, seed):
    rr=random.Random(seed); o=[]; sh=[]; li=[]
    for x,y in spots:
        r=r0*rr.uniform(0.85,1.15); s=rr.uniform(0,6.28)
        o.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>')
        sh.append(f'M{f(x+r*0.55*math.cos(s))} {f(y+r*0.55*math.sin(s))} A{f(r*0.55)} {f(r*0.55)} 0 1 1 {f(x+r*0.55*math.cos(s+4.4))} {f(y+r*0.55*math.sin(s+4.4))} A{f(r*0.3)} {f(r*0.3)} 0 0 1 {f(x)} {f(y)}')
        li.append(f'M{f(x-r*0.7)} {f(y-r*0.2)} A{f(r*0.75)} {f(r*0.75)} 0 0 1 {f(x+r*0.1)} {f(y-r*0.72)}')
    return o,sh,li
CU='M-40 -214 C-52 -224 -46 -246 -32 -250 C-32 -268 -12 -276 0 -268 C12 -278 34 -268 32 -250 C48 -246 52 -222 40 -212 C48 -200 44 -184 34 -180 L-34 -180 C-44 -184 -48 -200 -40 -214 Z'
back=[]
for i in range(11):
    a=math.radians(150+i*24); back.append((44*math.cos(a),-222+46*math.sin(a)))
back=[(x,y) for x,y in back if y<-186]
o,sh,li=curls(back,9,4)
g('hb-curls', base(CU), vol(CU,'hx-cloud'),
  '<g fill="${hc}" stroke="${ol}" stroke-width="1.6" stroke-opacity="0.5">'+''.join(o)+'</g>', '<g fill="url(#hx-curl)">'+''.join(o)+'</g>',
  f'<path d="{" ".join(sh)}" fill="none" stroke="#000000" stroke-width="1.4" stroke-linecap="round" opacity="0.24"/>',
  f'<path d="{" ".join(li)}" fill="none" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round" opacity="0.3"/>')
CUF='M-34 -214 C-38 -248 -18 -262 0 -262 C18 -262 38 -248 34 -214 C26 -228 12 -234 0 -234 C-12 -234 -26 -228 -34 -214 Z'
front=[(-33,-219),(-27,-231),(-17,-240),(-5,-245),(7,-245),(19,-240),(29,-231),(34,-219),(-20,-255),(-6,-261),(8,-261),(22,-255),(-32,-247),(34,-247),(1,-271),(-14,-268),(16,-268)]
o,sh,li=curls(front,7,9)
g('hf-curls', base(CUF,2.2),
  '<g fill="${hc}" stroke="${ol}" stroke-width="1.4" stroke-opacity="0.5">'+''.join(o[8:])+''.join(o[:8])+'</g>', '<g fill="url(#hx-curl)">'+''.join(o[8:])+''.join(o[:8])+'</g>',
  f'<path d="{" ".join(sh)}" fill="none" stroke="#000000" stroke-width="1.2" stroke-linecap="round" opacity="0.22"/>',
  f'<path d="{" ".join(li)}" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity="0.32"/>')

HEAD='''<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="-200 -330 400 400">
  <!-- Ten hair styles of the brand's models, each in two layers: hb- behind
       the head and shoulders, hf- over the forehead. Colour hc; the volume,
       the darker inner layer behind the face, the shadows between locks,
       the shine that follows the round of the head and the loose wisps are
       white, dark and outline overlays, so one drawing serves any colour.
       The head's crown is near y -254, the chin near -146. Locks are
       tapered ribbons laid along the way the hair falls. -->
  <defs>
    <filter id="hx-soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="5"/></filter>
    <radialGradient id="hx-vol" cx="0.36" cy="0.22" r="0.85">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.16"/><stop offset="0.4" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="0.75" stop-color="#000000" stop-opacity="0.1"/><stop offset="1" stop-color="#000000" stop-opacity="0.32"/>
    </radialGradient>
    <radialGradient id="hx-cloud" cx="0.38" cy="0.3" r="0.7">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.14"/><stop offset="0.45" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="0.8" stop-color="#000000" stop-opacity="0.14"/><stop offset="1" stop-color="#000000" stop-opacity="0.34"/>
    </radialGradient>
    <radialGradient id="hx-curl" cx="0.38" cy="0.32" r="0.7">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.08"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.4"/>
    </radialGradient>
'''
print(HEAD + '\n'.join(OUT) + '\n  </defs>\n</svg>')
