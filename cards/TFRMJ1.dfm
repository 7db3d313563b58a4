object FRMJ1: TFRMJ1
  Left = 202
  Top = 133
  Width = 544
  Height = 375
  Caption = 'FRMJ1'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Image1: TImage
    Left = 96
    Top = 0
    Width = 353
    Height = 241
    Center = True
    Stretch = True
    Picture.Resource = 'card1.jpg'
  end
  object Label1: TLabel
    Left = 216
    Top = 248
    Width = 173
    Height = 16
    Caption = 'Pense em um número . . .'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label3: TLabel
    Left = 96
    Top = 272
    Width = 419
    Height = 16
    Caption = 'Clique no Botão  Respectivo a cor em que ele se encotra . . .'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label4: TLabel
    Left = 184
    Top = 296
    Width = 273
    Height = 16
    Caption = 'Faça o mesmo nas Telas Seguintes . . .'
    Font.Color = clBlue
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object vermelho: TButton
    Left = 8
    Top = 0
    Width = 75
    Height = 25
    Caption = '&Vermelho'
    Font.Color = clRed
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 32
    Width = 78
    Height = 25
    Caption = '&Amarelo'
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    OnClick = Button2Click
  end
  object edvermelho: TEdit
    Left = 496
    Top = 264
    Width = 1
    Height = 21
    Color = clScrollBar
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 2
    Text = '0'
  end
  object edbranco: TEdit
    Left = 496
    Top = 296
    Width = 1
    Height = 21
    Color = clScrollBar
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    TabOrder = 3
    Text = '0'
  end
end
