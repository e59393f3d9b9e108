"""The brand's ten models as tables: who each is (skin, face, hair, eyes,
lips, colours), her story (work, sport, journey) and how each of her eight
pictures is framed. Prints the model lines of manifest.txt, from the line
"# The brand's ten models" to its end; after changing a table, put its
output in their place (python3 models.py). The bake reads only the manifest.
"""
import math


def mix(h1, h2, t):
    """Colour h1 moved the fraction t toward h2."""
    a=[int(h1[i:i+2],16) for i in (1,3,5)]; b=[int(h2[i:i+2],16) for i in (1,3,5)]
    return '#'+''.join('%02x'%round(x+(y-x)*t) for x,y in zip(a,b))
M = {
 1: dict(skin='#7a4a2e',skinD='#5a3220',jaw='round',hair='afro',hc='#1a1008',iris='#4a2a10',lip='#8a3a3a',browc='#1a1008',c1='#f5a623',c2='#d9342b',freck=0),
 2: dict(skin='#f6d6c0',skinD='#d8a890',jaw='long',hair='straight',hc='#f0e0a8',iris='#3a7ad0',lip='#e07a8a',browc='#c8b078',c1='#6ab0ff',c2='#ffffff',freck=0),
 3: dict(skin='#f0c8a0',skinD='#c89870',jaw='oval',hair='bob',hc='#141018',iris='#3a2010',lip='#c0202a',browc='#141018',c1='#26242e',c2='#d9342b',freck=0),
 4: dict(skin='#b87850',skinD='#8a5434',jaw='heart',hair='braids',hc='#2a1a10',iris='#6a5a2a',lip='#9a4a3a',browc='#2a1a10',c1='#2f8a5a',c2='#f0c040',freck=0),
 5: dict(skin='#d8a878',skinD='#a87848',jaw='square',hair='wavy',hc='#7a2a1a',iris='#3a7a3a',lip='#b05040',browc='#5a1a10',c1='#c8602a',c2='#fff6dc',freck=0),
 6: dict(skin='#f8dcc8',skinD='#dca88c',jaw='round',hair='bun',hc='#d8602a',iris='#3a8a5a',lip='#d07070',browc='#b0502a',c1='#1f9e9a',c2='#e8b030',freck=0.9),
 7: dict(skin='#5a3422',skinD='#3e2214',jaw='long',hair='pixie',hc='#1a0e08',iris='#3a200c',lip='#7a2a2a',browc='#1a0e08',c1='#f4f4f8',c2='#2a4ad4',freck=0),
 8: dict(skin='#c89060',skinD='#9a6438',jaw='oval',hair='longwave',hc='#20140c',iris='#2a1a0c',lip='#b03050',browc='#20140c',c1='#c02a7a',c2='#f59a23',freck=0),
 9: dict(skin='#e8b890',skinD='#c08a60',jaw='heart',hair='ponytail',hc='#6a3a1a',iris='#7a8a9a',lip='#c06060',browc='#4a2a10',c1='#7b3fb0',c2='#d8b0ff',freck=0),
 10: dict(skin='#9a6040',skinD='#744428',jaw='square',hair='curls',hc='#d8d8e0',iris='#5a3a1a',lip='#8a3a3a',browc='#b8b8c0',c1='#1a2a5a',c2='#ff7a5a',freck=0),
}
# eye geometry per face: a little variety in spacing and size
EYE = {1:(15,-200,9.5,6.4),2:(14.5,-202,9,6),3:(14.5,-200,9.5,5.4),4:(15,-201,10,6.8),5:(15,-200,9,5.8),
       6:(15,-200,9.5,6.6),7:(14.5,-202,9,6.2),8:(15,-200,10,6.6),9:(14.5,-201,9.5,6.3),10:(15,-199,9,5.8)}
# Arms. Each is a shoulder, an upper arm of length UA and a forearm of FA;
# a pose gives, for the screen-right arm, the upper arm's and the forearm's
# directions in degrees (0 points out to the right, 90 straight down), the
# hand and its turn from the forearm, and how much of the upper arm's length
# shows when it reaches toward us. The screen-left arm mirrors them.
SHOULDER, UA, FA = (50, -99), 86, 80
ARM = {
 'hang':  (84, 96, 'relax', 8),      # hanging loose at her side
 'hip':   (52, 124, 'relax', 0),     # hand on the hip, elbow out
 'wave':  (-4, -80, 'open', -6),     # forearm up, palm out
 'show':  (60, -95, 'grip', 10),     # holding something up beside her face
 'plant': (50, -88, 'grip', 0),      # a tall thing stood beside her
 'raise': (-8, -78, 'grip', -8),     # held up high, a winner's arm
 'chin':  (100, -106, 'grip', -10, 0.72),  # fist under the chin, elbow forward
 'cross': (104, 176, 'relax', 80),   # forearm across the waist, the hand round the other arm
 'posy':  (86, -165, 'grip', 20),    # flowers held low across the chest
 'hair':  (20, -118, 'relax', 8, 0.6),  # fingers touching her hair by the ear, elbow out toward us
}
# both arms of each pose, screen-left first
POSE = {'down': ('hang', 'hang'), 'hip': ('hip', 'hip'), 'wave': ('hang', 'wave'),
        'hold': ('hang', 'show'), 'chin': ('cross', 'chin'),
        'plant': ('hip', 'plant'), 'raise': ('hip', 'raise'), 'posy': ('hang', 'posy'), 'hair': ('hang', 'hair')}
TALL = ('skis', 'board', 'oar')
SWAY = {'wave': -3, 'raise': -3, 'hair': -2, 'show': -2, 'plant': -2, 'hip': 2, 'chin': 2, 'posy': 1}
# how each thing leans in her hand (degrees from upright)
LEAN = {'guitar': -8, 'racket': 22, 'skis': 6, 'board': 8, 'oar': 12, 'violin': -6, 'flowers': -12,
        'trophy': -6, 'helmet': -10, 'hoop': 0, 'shell': -14, 'whisk': 18, 'flask': 0, 'camera': -8,
        'roll': 24, 'palette': -20, 'plane': -10, 'chart': -6, 'none': 0}
def sign(v): return 1 if v >= 0 else -1
def arm(side, name, prop):
    """The words of one arm: side 'r' or 'l', an ARM pose."""
    a1, a2, hand, turn, near = (ARM[name] + (1,))[:5]
    hr = a2 + turn
    m = 1
    if side == 'l':
        a1, a2, hr, m = 180 - a1, 180 - a2, 180 - hr, -1
    # a raised arm lifts its shoulder with it
    sx, sy = SHOULDER[0] * m, SHOULDER[1] - 8 * max(0, min(1, (40 - ARM[name][0]) / 50))
    c = lambda a: math.cos(math.radians(a)); n = lambda a: math.sin(math.radians(a))
    ex, ey = sx + UA * near * c(a1), sy + UA * near * n(a1)
    hx, hy = ex + FA * c(a2), ey + FA * n(a2)
    bend = (a2 - a1 + 540) % 360 - 180
    w = {'sx': sx, 'sy': sy, 'a1': a1, 'ex': ex, 'ey': ey, 'a2': a2, 'hx': hx, 'hy': hy, 'hr': hr,
         'pose': hand, 'm': m, 'ua': UA * near, 'fa': FA, 'sd1': sign(c(a1) - n(a1)), 'sd2': sign(c(a2) - n(a2)),
         'bd': sign(bend), 'prop': prop if side == 'r' else 'none',
         'pr': (LEAN[prop] - hr) if side == 'r' else 0}
    return {side + k: (round(v, 2) if isinstance(v, float) else v) for k, v in w.items()}
SLEEVE = {'blazer':'long','coat':'long','work':'long','sport':'long','travel':'long','gown':'long','dress':'short','tee':'short'}
# per model: (work bg, work a,b,c, work prop), (sport bg, colours, prop, pose), (journey bg, colours)
STORY = {
 1: (('room','#f2e0c0','#8a6a4a','#2a72d4','roll'), ('court','#e8a050','#7a3a1a','#fff6dc','hoop','hold'), ('dunes','#ffb070','#e89040','#d8783a')),
 2: (('hills','#9ad0ff','#7aa05a','#2a72d4','plane'), ('peaks','#8ac0ff','#5a7aa8','#e8f0ff','skis','hold'), ('sea','#a0c0e0','#2a4a7a','#fff6dc')),
 3: (('room','#e8d8e8','#5a3a4a','#d9342b','violin'), ('court','#3a9a5a','#2a5a3a','#ffffff','racket','hold'), ('snowtown','#9ab0d8','#4a3a5a','#ffd34d')),
 4: (('sea','#8ad8f0','#1a8ab0','#fff1a8','shell'), ('sea','#ffd0a0','#2a9ac0','#fff6dc','board','hold'), ('forest','#b0e0a0','#2a6a3a','#5a8a2a')),
 5: (('room','#fff0d8','#c8a070','#d9342b','whisk'), ('hills','#b0d8ff','#5a9a4a','#d9342b','helmet','hold'), ('sea','#ffc890','#2a7ab0','#ffffff')),
 6: (('room','#e0f0e8','#6a8a7a','#e8b030','palette'), ('peaks','#c0d8f0','#7a7a8a','#8a7a5a','helmet','wave'), ('hills','#c8e0f8','#4a8a5a','#7b3fb0')),
 7: (('room','#e8f0ff','#6a7a9a','#2a4ad4','flask'), ('court','#c84a3a','#3a3a4a','#ffffff','none','wave'), ('dunes','#ff9a50','#c86a2a','#a0582a')),
 8: (('forest','#ffe0a0','#3a6a3a','#6a8a2a','camera'), ('court','#4a6ad8','#2a2a5a','#ffffff','racket','hold'), ('peaks','#a0c8f0','#6a6a9a','#5a8a4a')),
 9: (('night','#3a2a6a','#1a1430','#d8b0ff','chart'), ('sea','#a0e0ff','#2a8ad8','#ffffff','none','wave'), ('snowtown','#c0d0f0','#5a4a6a','#ffd34d')),
 10: (('room','#f0e0d0','#5a3a2a','#ff7a5a','guitar'), ('sea','#ffe0b0','#3a7ab8','#ffffff','oar','hold'), ('hills','#ffd8a0','#8a9a4a','#d9342b')),
}
NOSE_LIPS = {1: (1.15, 1.15), 2: (0.9, 0.95), 3: (0.95, 0.9), 4: (1.05, 1.1), 5: (1.1, 1.0), 6: (0.85, 0.95), 7: (1.1, 1.15), 8: (1.05, 1.05), 9: (0.95, 1.0), 10: (1.1, 1.05)}
def words(m, pic):
    d = dict(M[m])
    d['nose'], d['lipw'] = NOSE_LIPS[m]
    for key in ('c1','c2'):
        if key in pic and pic[key] is None: pic = {k:v for k,v in pic.items() if k != key}
    ex,ey,ew,eh = EYE[m]
    d.update(ex=ex,ey=ey,ew=ew,eh=eh)
    d.update(pic)
    pose = d.pop('pose')
    if pose == 'hold' and d['prop'] in TALL: pose = 'plant'
    if pose == 'hold' and d['prop'] == 'flowers': pose = 'posy'
    if pose == 'wave' and d['prop'] != 'none': pose = 'raise'
    left, right = POSE[pose]
    d.update(arm('l', left, 'none')); d.update(arm('r', right, d['prop']))
    d['sk'] = SLEEVE[d['top']]
    d['slv'] = {'work': d['c2'], 'gown': d['c1']}.get(d['top'], d['c1'])
    d['cuf'] = '#f0c040' if d['top'] == 'gown' else mix(d['slv'], '#000000', 0.15)
    d.setdefault('band', 0); d.setdefault('po', 0); d.setdefault('px', 0); d.setdefault('py', 0); d.setdefault('pw', 0); d.setdefault('ph', 0); d.setdefault('pc', '#fff6dc'); [d.setdefault(k, 0) for k in ('tax','tay','taw','tah','tbx','tby','tbw','tbh')]; d.setdefault('tilt', 0); d.setdefault('lid', 0.1); d.setdefault('lx', 0); d.setdefault('ly', 0)
    d.setdefault('brow', 0); d.setdefault('bru', 0); d.setdefault('bl', 0); d.setdefault('br', 0); d.setdefault('mood','smile')
    if 'flipb' not in d: d['flipb'] = 1 if d['fx'] < 0.5 else 0
    if 'cut' in d: frame(d, d.pop('cut'), pose)
    # she leans a little away from a raised arm and into a hand on the hip
    d['sway'] = SWAY.get(pose, 0)
    arms = [k + v for v in ('sx','sy','a1','ua','ex','ey','a2','fa','hx','hy','hr','pose','m','sd1','sd2','bd','prop','pr') for k in 'lr']
    order = ['bg','a','b','c','fx','fy','fz','flip','flipb','sway','top','prop','mood','tilt','lid','lx','ly','brow','bru','bl','br','band','px','py','pw','ph','pc','po','tax','tay','taw','tah','tbx','tby','tbw','tbh',
             'skin','skinD','jaw','nose','lipw','hair','hc','iris','lip','browc','c1','c2','freck','ex','ey','ew','eh',
             'sk','slv','cuf','hs','ol'] + arms
    d.update(hs=1, ol='#2a1608')
    fmt=lambda v: ('%g' % round(v,3)) if isinstance(v,float) else str(v)
    return ' '.join(f'{k}={fmt(d[k])}' for k in order)
# Framing. The crown of each hair style (figure units, the waist at 0) and
# how far up a raised hand reaches; a picture names the body line its
# bottom edge cuts (cut, in the same units: -40 under the collarbones, 0
# the waist, 90 the hips) and frame() sizes her so her top fits with room.
CROWN = {'afro': -319, 'bun': -314, 'curls': -282, 'ponytail': -277}
def frame(d, cut, pose):
    top = min(CROWN.get(d['hair'], -271), {'raise': -300, 'plant': -262}.get(pose, 0)) - 26
    span = cut - top
    d['fz'] = round(330 / span, 3)
    d['fy'] = round(-cut * d['fz'] / 330, 3)
def pictures(m):
    c1, c2 = M[m]['c1'], M[m]['c2']
    (wbg,wa,wb,wc,wprop),(sbg,sa,sb,sc,sprop,spose),(jbg,ja,jb,jc) = STORY[m]
    alt = 1 if m % 2 else -1          # which way she faces differs model by model
    xs = 0.5 + 0.16*alt
    return [
     dict(bg='studio', a=mix(c1,'#ffffff',0.65), b=mix(c1,'#ffffff',0.2), c=c2, fx=0.5+0.08*alt, cut=[-30,10,-30,40,-10][m%5], flip=alt, top='blazer', prop='none', pose='chin' if m%3==0 else 'hair', mood='smile', tilt=-4*alt, lx=-1.5*alt),
     dict(bg='city', a=mix(['#8ac8ff','#ffc0a0','#b0e0ff','#ffd890','#c0b0ff'][m%5],c1,0.2), b=mix(['#4a5a7a','#6a4a5a','#3a5a6a','#5a4a3a','#4a4a6a'][m%5],c1,0.2), c='#fff1a8', fx=xs, cut=[90,60,40,70,50,80,60,40,70,50][m-1], flip=-alt, top='coat', c1=mix(c1,'#c8a070',0.7), prop='none', pose=['wave','wave','wave','chin','wave','hip','down','chin','down','chin'][m-1], mood='open', tilt=5*alt, brow=2),
     dict(bg=wbg, a=wa, b=wb, c=wc, fx=1-xs, cut=[20,40,10,30,0][m%5], flip=alt, top='work' if m not in (2,8,9) else 'blazer', c1=mix(c1,'#ffffff',0.5), c2=mix(c2,'#26242e',0.35), prop=wprop, pose='hold', mood='soft', tilt=-3*alt, lx=1.5*alt, ly=1.5, lid=0.18),
     dict(bg=sbg, a=sa, b=sb, c=sc, fx=xs, cut=[80,100,70,90,110][m%5], flip=-alt, top='sport', c1=c2 if c2 != '#ffffff' else '#2a72d4', c2='#ffffff' if c2 != '#ffffff' else c1, prop=sprop, pose=spose, mood='open', tilt=3*alt, brow=3, bl=3, br=-3),
     dict(bg=jbg, a=ja, b=jb, c=jc, fx=0.5-[0.24,0.3,0.2,0.28,0.34][m%5]*alt, cut=[150,170,140,160,180][m%5], flip=alt, top='travel', c1=mix(c1,'#7a6a5a',0.6), prop='none', pose='hip' if m%2 else 'down', mood='smile', tilt=-2*alt, lx=2*alt),
     dict(bg='gala', a=mix(c1,'#1b1f3b',0.7), b=mix('#8a1a2a',c1,0.3), c='#ffd34d', fx=0.5-0.1*alt, cut=[30,10,40,20,0,50,30,40,10,20][m-1], flip=-alt, top='gown', c1=mix(c1,'#1b1f3b',0.35), c2='#ffd34d', prop=['flowers','none','none','flowers','none','none','flowers','none','flowers','flowers'][m-1], pose=['hold','chin','hip','hold','chin','hip','hold','hip','hold','hold'][m-1], mood=['open','soft','smile','smile','open','smile','open','soft','smile','open'][m-1], tilt=4*alt, lid=0.25),
     dict(bg='night', a=mix(c1,'#7b3fb0',0.5), b='#141028', c=c2 if c2 != '#ffffff' else '#ff4ad0', fx=[1-xs,0.5,xs][m%3], cut=[90,60,40,70,-10,60,80,50,90,30][m-1], flip=alt, top='dress', c1=c2 if c2 != '#ffffff' else c1, c2=mix(c1,'#ffffff',0.6), prop='none', pose=['chin','hip','wave','wave','hip','wave','chin','wave','hip','wave'][m-1], mood='open', tilt=-6*alt, brow=4, bl=4, br=-4),
     dict(bg='sea', a=mix(['#ffb070','#ff9a8a','#ffc860','#f0a0c0','#ffa060'][m%5],c1,0.2), b=mix(['#3a6ab0','#2a7a9a','#4a5ab0','#2a6a8a','#3a5a9a'][m%5],c1,0.15), c='#ffd34d', fx=0.5+[0.2,0.26,0.16,0.3,0.22][m%5]*alt, cut=[70,40,90,60,30,80,50,70,90,60][m-1], flip=-alt, top='tee', c1='#ffffff', c2=c1, prop=['trophy','none','flowers','trophy','flowers','trophy','trophy','trophy','trophy','trophy'][m-1], pose=['wave','wave','hold','wave','hold','wave','wave','wave','wave','wave'][m-1], mood='open', tilt=2*alt, lid=0.4, brow=5),
    ]
def ident(m, k): return f'{m}{k}'
lines = []
lines.append('# The brand\'s ten models. Each line is one picture: her own words (skin,\n# face, hair, eyes, lips, colours) and the picture\'s (setting, outfit, what\n# she holds, framing, look). Pictures 1-5 of a model: studio portrait, city,\n# her work, her sport, a journey; bonus pictures: a gala, a night out, a win\n# on the beach. Full-size pictures fill the 1280 x 720 design screen; the\n# thumbnails are the same picture small.')
for m in range(1, 11):
    pics = pictures(m)
    lines.append(f'# model {m}')
    for k in range(1, 6):
        w = words(m, pics[k-1])
        lines.append(f'velmora/zoom/p{ident(m,k)}.jpg src=poster.svg size=1280x720 {w}')
        lines.append(f'velmora/small/p{ident(m,k)}.jpg src=poster.svg size=192x108 {w}')
    for j in range(1, 4):
        w = words(m, pics[4+j])
        lines.append(f'velmora/bonusLarge/b{ident(m,j)}.jpg src=poster.svg size=1280x720 {w}')
        lines.append(f'velmora/bonusSmall/b{ident(m,j)}.jpg src=poster.svg size=192x108 {w}')
lines.append('#\n# Gallery cards (as wide as the layout\'s card), the zone intro\'s model\n# pictures. Card n is p1n for n up to 5 and p2(n-5) after.')
for m in range(1, 11):
    n = f'1{m}' if m <= 5 else f'2{m-5}'
    c1, c2 = M[m]['c1'], M[m]['c2']
    alt = 1 if m % 2 else -1
    card = dict(bg='studio', a=mix(c1,'#ffffff',0.5), b=c1, c=c2, fx=0.5, cut=-20, flip=alt, top='blazer', prop='none', pose='down', mood='open', tilt=-3*alt, band=0.6, brow=2)
    bonus = dict(bg='gala', a=mix(c1,'#1b1f3b',0.6), b=mix('#8a1a2a',c1,0.3), c='#ffd34d', fx=0.5, cut=-20, flip=-alt, top='gown', prop='none', pose='down', mood='smile', tilt=3*alt, band=0.6, lid=0.25)
    intro = dict(bg='studio', a=mix(c2,'#ffffff',0.6), b=mix(c1,'#ffffff',0.3), c=c1, fx=0.5, cut=-20, flip=alt, top='dress', prop='none', pose='down', mood='open', tilt=-4*alt)
    lines.append(f'velmora/main/p{n}.png src=poster.svg size=${{card_w}}x${{card_h}} {words(m, card)}')
    lines.append(f'velmora/bonusMain/p{n}.png src=poster.svg size=${{card_w}}x${{card_h}} {words(m, bonus)}')
    lines.append(f'velmora/smallMain/p{n}.png src=poster.svg size=200x280 {words(m, intro)}')
lines.append('#\n# The models in the game\'s boxes: the tip icon, the two brand pop-ups (the\n# yellow text is centred on a dark panel), the three quit questions (a calm\n# panel where each question\'s lines go) and the gallery\'s welcome screen.')
def extra(name, m, size, pic):
    pic.setdefault('fy', 0)
    lines.append(f'{name} src=poster.svg size={size} {words(m, pic)}')
M6=M[6]; M3=M[3]
# The boxes wrap their texts at widths of their own per set, so a panel that
# must hold a text can differ per set: per() gives one value for each set, in
# the order 1280, 960, 1024, 800, 1920 (their scales lie more than 1/40 apart).
SCALES = (1, 0.75, 0.8, 0.625, 1.5)
def per(*v):
    return '${' + '+'.join(f'{x:g}*max(0,1-abs(s-{k:g})*40)' for x, k in zip(v, SCALES)) + '}'
extra('modelIcon.png', 6, '200x220', dict(bg='studio', a=mix(M6['c1'],'#ffffff',0.55), b=M6['c1'], c=M6['c2'], fx=0.5, cut=-40, flip=1, top='dress', prop='none', pose='down', mood='open', tilt=-4, brow=3))
extra('vlmLogoIntroImg1.png', 8, '760x420', dict(bg='gala', a='#2a1030', b='#6a1a3a', c='#ffd34d', fx=0.86, cut=30, flip=-1, top='gown', c1='#6a1a5a', c2='#ffd34d', prop='none', pose='down', mood='smile', tilt=4, px=per(0.26,0.05,0.2,0.16,0.17), py=per(0.04,0.05,0.05,0.1,0.06), pw=per(0.5,0.9,0.59,0.67,0.66), ph=per(0.46,0.23,0.32,0.35,0.24), pc='#1b1f3b', po=0.82))
extra('vlmLogoIntroImg2.png', 3, '760x420', dict(bg='night', a='#3a2a6a', b='#141028', c='#ff4ad0', fx=0.14, cut=60, flip=1, top='dress', c1='#d9342b', c2='#26242e', prop='none', pose='chin', mood='open', tilt=-4, px=0.32, py=0.18, pw=0.62, ph=0.64, pc='#1b1f3b', po=0.82))
# The quit questions' panels are centred on where each question's lines are
# centred (quit_x1..3 of sets.txt, as the layout has them) and as wide as the
# set's wrap width with a margin (2 * quit_half); the picture (quit_w x
# quit_h) is wide enough to keep her clear of them, at her distance from the
# right edge.
def quit(name, m, k, right, pic):
    pic.update(fx='${1-%g*s/PW}' % (right*760), flipb=0, px='${(quit_x%d-quit_half)/PW}' % k, pw='${2*quit_half/PW}')
    extra(name, m, '${quit_w}x${quit_h}', pic)
quit('quittomenu_screen1.png', 1, 1, 0.21, dict(bg='studio', a='#fce8c8', b='#f7c86f', c='#d9342b', cut=40, flip=-1, top='coat', c1='#c8a070', prop='none', pose='chin', mood='soft', tilt=6, brow=5, bl=-8, br=8, lx=-2, py=0.04, ph=0.27, pc='#fff6dc', po=0.9))
quit('quittomenu_screen2.png', 5, 2, 0.25, dict(bg='sea', a='#ffc890', b='#2a7ab0', c='#ffd34d', cut=50, flip=-1, top='tee', c1='#ffffff', c2='#c8602a', prop='none', pose='wave', mood='open', tilt=5, brow=4, py=0.72, ph=0.265, pc='#fff6dc', po=0.9))
quit('quittomenu_screen3.png', 9, 3, 0.13, dict(bg='city', a='#b8d8ff', b='#6a5a8a', c='#fff1a8', cut=60, flip=-1, top='travel', c1='#8a6aa0', c2='#d8b0ff', prop='none', pose='hip', mood='smile', tilt=-4, lx=-2, py=0.05, ph=0.3, pc='#fff6dc', po=0.9))
extra('hofWelcomeBg.jpg', 2, 'screen', dict(bg='gala', a='#3a1a40', b='#7a1a3a', c='#ffd34d', fx=0.8775, cut=235, flip=-1, top='gown', c1='#2a5aa0', c2='#ffd34d', prop='flowers', pose='hold', mood='smile', tilt=-4, px=0.02, py=0.105, pw=0.755, ph=0.86, pc='#fff6dc', po=0.95, tax=0.27, tay=-0.03, taw=0.46, tah=per(0.18,0.125,0.125,0.125,0.125), tbx=0.755, tby=0.785, tbw=0.235, tbh=0.165))
print('\n'.join(lines))
